-- Utility package and object types of the reporting schema, installed with SQL*Plus.
SET DEFINE OFF
PROMPT Compiling types ...

CREATE OR REPLACE TYPE period_t;
/

CREATE OR REPLACE TYPE period_t AUTHID DEFINER AS OBJECT (
  start_on  DATE,
  end_on    DATE,
  label     VARCHAR2(40),
  MEMBER FUNCTION days RETURN NUMBER,
  MEMBER FUNCTION contains(p_day IN DATE) RETURN BOOLEAN,
  STATIC FUNCTION of_month(p_year IN PLS_INTEGER, p_month IN PLS_INTEGER) RETURN period_t,
  ORDER MEMBER FUNCTION compare(p_other IN period_t) RETURN INTEGER,
  CONSTRUCTOR FUNCTION period_t(p_start DATE, p_end DATE) RETURN SELF AS RESULT
) NOT FINAL;
/

CREATE OR REPLACE TYPE quarter_t UNDER period_t (
  fiscal_year NUMBER(4),
  OVERRIDING MEMBER FUNCTION days RETURN NUMBER
) FINAL;
/

CREATE OR REPLACE TYPE BODY period_t AS
  MEMBER FUNCTION days RETURN NUMBER IS
  BEGIN
    RETURN end_on - start_on + 1;
  END days;

  MEMBER FUNCTION contains(p_day IN DATE) RETURN BOOLEAN IS
  BEGIN
    RETURN p_day BETWEEN start_on AND end_on;
  END contains;

  STATIC FUNCTION of_month(p_year IN PLS_INTEGER, p_month IN PLS_INTEGER) RETURN period_t IS
    v_first DATE := TO_DATE(p_year || '-' || p_month || '-01', 'YYYY-MM-DD');
  BEGIN
    RETURN period_t(v_first, LAST_DAY(v_first));
  END of_month;

  ORDER MEMBER FUNCTION compare(p_other IN period_t) RETURN INTEGER IS
  BEGIN
    IF start_on < p_other.start_on THEN
      RETURN -1;
    ELSIF start_on > p_other.start_on THEN
      RETURN 1;
    END IF;
    RETURN 0;
  END compare;

  CONSTRUCTOR FUNCTION period_t(p_start DATE, p_end DATE) RETURN SELF AS RESULT IS
  BEGIN
    IF p_end < p_start THEN
      raise_application_error(-20300, 'Period ends before it starts');
    END IF;
    SELF.start_on := p_start;
    SELF.end_on := p_end;
    SELF.label := TO_CHAR(p_start, 'YYYY-MM-DD') || ' .. ' || TO_CHAR(p_end, 'YYYY-MM-DD');
    RETURN;
  END;
END;
/
SHOW ERRORS TYPE BODY period_t

PROMPT Compiling package REPORT_UTIL ...

CREATE OR REPLACE PACKAGE report_util
AUTHID CURRENT_USER
AS
  PRAGMA SERIALLY_REUSABLE;

  SUBTYPE flag_t IS VARCHAR2(1);
  TYPE name_list IS TABLE OF VARCHAR2(128);
  TYPE total_map IS TABLE OF NUMBER INDEX BY VARCHAR2(30);

  c_yes CONSTANT flag_t := 'Y';
  c_no  CONSTANT flag_t := 'N';
  e_bad_period EXCEPTION;
  PRAGMA EXCEPTION_INIT(e_bad_period, -20300);

  g_trace BOOLEAN := FALSE;

  CURSOR c_reports(p_owner VARCHAR2) RETURN report_defs%ROWTYPE;

  FUNCTION to_flag(p_value IN BOOLEAN) RETURN flag_t DETERMINISTIC;
  FUNCTION split(p_text IN VARCHAR2, p_sep IN VARCHAR2 DEFAULT ',') RETURN name_list;
  PROCEDURE trace(p_text IN VARCHAR2);
  PROCEDURE run_report(p_name   IN VARCHAR2,
                       p_period IN period_t,
                       p_rows   OUT NUMBER);
END report_util;
/

CREATE OR REPLACE PACKAGE BODY report_util
AS
  PRAGMA SERIALLY_REUSABLE;

  g_runs PLS_INTEGER := 0;

  CURSOR c_reports(p_owner VARCHAR2) RETURN report_defs%ROWTYPE IS
    SELECT * FROM report_defs WHERE owner = p_owner ORDER BY name;

  FUNCTION to_flag(p_value IN BOOLEAN) RETURN flag_t DETERMINISTIC IS
  BEGIN
    RETURN CASE WHEN p_value THEN c_yes ELSE c_no END;
  END to_flag;

  FUNCTION split(p_text IN VARCHAR2, p_sep IN VARCHAR2 DEFAULT ',') RETURN name_list IS
    v_list  name_list := name_list();
    v_start PLS_INTEGER := 1;
    v_pos   PLS_INTEGER;
  BEGIN
    IF p_text IS NULL THEN
      RETURN v_list;
    END IF;
    LOOP
      v_pos := INSTR(p_text, p_sep, v_start);
      v_list.EXTEND;
      IF v_pos = 0 THEN
        v_list(v_list.COUNT) := TRIM(SUBSTR(p_text, v_start));
        EXIT;
      END IF;
      v_list(v_list.COUNT) := TRIM(SUBSTR(p_text, v_start, v_pos - v_start));
      v_start := v_pos + LENGTH(p_sep);
    END LOOP;
    RETURN v_list;
  END split;

  PROCEDURE trace(p_text IN VARCHAR2) IS
  BEGIN
    IF g_trace THEN
      dbms_output.put_line(TO_CHAR(SYSTIMESTAMP, 'HH24:MI:SS.FF3') || ' ' || p_text);
    END IF;
  END trace;

  PROCEDURE run_report(p_name   IN VARCHAR2,
                       p_period IN period_t,
                       p_rows   OUT NUMBER) IS
    v_sql    VARCHAR2(4000);
    v_totals total_map;
  BEGIN
    IF p_period IS NULL OR p_period.days() <= 0 THEN
      RAISE e_bad_period;
    END IF;
    trace('running ' || p_name || ' for ' || p_period.label);
    SELECT query_text INTO v_sql FROM report_defs WHERE name = p_name;
    EXECUTE IMMEDIATE v_sql USING p_period.start_on, p_period.end_on;
    p_rows := SQL%ROWCOUNT;
    FOR r IN (SELECT category, SUM(amount) AS total FROM report_rows GROUP BY category) LOOP
      v_totals(r.category) := r.total;
    END LOOP;
    g_runs := g_runs + 1;
  EXCEPTION
    WHEN NO_DATA_FOUND THEN
      trace('no report ' || p_name);
      p_rows := 0;
    WHEN e_bad_period THEN
      RAISE;
  END run_report;
BEGIN
  g_runs := 0;
END report_util;
/
SHOW ERRORS PACKAGE BODY report_util

GRANT EXECUTE ON report_util TO reporting_app;
