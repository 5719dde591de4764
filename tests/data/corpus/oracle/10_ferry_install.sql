REM ======================================================================
REM  ferry_install.sql  --  Ferry bookings schema, release 3.2
REM
REM  Usage :  sqlplus system@FERRYDB @10_ferry_install.sql <owner> <data_tbs>
REM  Runs the sub-scripts from the same folder with @@, spools to a log.
REM ======================================================================
set echo off
set verify off
set feedback off
set termout on
set serveroutput on size 1000000
set linesize 200 pagesize 100 trimspool on
set sqlblanklines on
set define on

whenever oserror exit failure
whenever sqlerror exit sql.sqlcode rollback

define owner    = &1
define data_tbs = &2
define idx_tbs  = &&data_tbs._IDX
define release  = '3.2.0'

column dt new_value run_stamp noprint
select to_char(sysdate, 'YYYYMMDD_HH24MI') dt from dual;

spool ferry_install_&&owner._&run_stamp..log

prompt
prompt Installing ferry bookings &release into schema &&owner
prompt  data tablespace  : &&data_tbs
prompt  index tablespace : &&idx_tbs
prompt

REM --- the owner -------------------------------------------------------------
declare
  l_count pls_integer;
begin
  select count(*) into l_count from dba_users where username = upper('&&owner');
  if l_count = 0 then
    execute immediate 'create user &&owner identified by "Chg_Me#1" default tablespace &&data_tbs quota unlimited on &&data_tbs';
    execute immediate 'grant create session, create table, create view, create sequence, create procedure, create type, create trigger to &&owner';
    dbms_output.put_line('user &&owner created');
  else
    dbms_output.put_line('user &&owner exists, keeping it');
  end if;
end;
/

alter session set current_schema = &&owner;

PROMPT Sequences ...
CREATE SEQUENCE route_seq START WITH 100 INCREMENT BY 1 NOCACHE;
CREATE SEQUENCE sailing_seq START WITH 1 INCREMENT BY 1 CACHE 100;
CREATE SEQUENCE booking_seq
  START WITH 500000
  INCREMENT BY 1
  CACHE 500
  NOCYCLE;

PROMPT Tables ...
CREATE TABLE ports (
  port_code     VARCHAR2(5)        NOT NULL,
  port_name     VARCHAR2(80 CHAR)  NOT NULL,
  country_code  CHAR(2)            NOT NULL,
  tz_name       VARCHAR2(40)       DEFAULT 'UTC' NOT NULL,
  lat           NUMBER(9,6),
  lon           NUMBER(9,6),
  CONSTRAINT ports_pk PRIMARY KEY (port_code) USING INDEX TABLESPACE &&idx_tbs
) TABLESPACE &&data_tbs;

CREATE TABLE vessels (
  vessel_id     NUMBER(6)          NOT NULL,
  vessel_name   VARCHAR2(60 CHAR)  NOT NULL,
  imo_number    VARCHAR2(10),
  car_lanes_m   NUMBER(7,1)        DEFAULT 0 NOT NULL,
  pax_capacity  NUMBER(5)          NOT NULL,
  in_service    CHAR(1)            DEFAULT 'Y' NOT NULL,
  CONSTRAINT vessels_pk PRIMARY KEY (vessel_id),
  CONSTRAINT vessels_imo_uk UNIQUE (imo_number),
  CONSTRAINT vessels_in_service_ck CHECK (in_service IN ('Y','N'))
) TABLESPACE &&data_tbs;

CREATE TABLE routes (
  route_id      NUMBER(6)     NOT NULL,
  from_port     VARCHAR2(5)   NOT NULL,
  to_port       VARCHAR2(5)   NOT NULL,
  minutes       NUMBER(4)     NOT NULL,
  valid_from    DATE          DEFAULT TRUNC(SYSDATE) NOT NULL,
  valid_to      DATE,
  CONSTRAINT routes_pk PRIMARY KEY (route_id),
  CONSTRAINT routes_from_fk FOREIGN KEY (from_port) REFERENCES ports (port_code),
  CONSTRAINT routes_to_fk FOREIGN KEY (to_port) REFERENCES ports (port_code),
  CONSTRAINT routes_ports_ck CHECK (from_port <> to_port),
  CONSTRAINT routes_dates_ck CHECK (valid_to IS NULL OR valid_to > valid_from)
) TABLESPACE &&data_tbs;

CREATE TABLE sailings (
  sailing_id    NUMBER(10)    NOT NULL,
  route_id      NUMBER(6)     NOT NULL,
  vessel_id     NUMBER(6)     NOT NULL,
  departs_at    TIMESTAMP(0) WITH TIME ZONE NOT NULL,
  status        VARCHAR2(10)  DEFAULT 'PLANNED' NOT NULL,
  pax_booked    NUMBER(5)     DEFAULT 0 NOT NULL,
  lane_m_booked NUMBER(7,1)   DEFAULT 0 NOT NULL,
  CONSTRAINT sailings_pk PRIMARY KEY (sailing_id),
  CONSTRAINT sailings_route_fk FOREIGN KEY (route_id) REFERENCES routes (route_id),
  CONSTRAINT sailings_vessel_fk FOREIGN KEY (vessel_id) REFERENCES vessels (vessel_id),
  CONSTRAINT sailings_status_ck CHECK (status IN ('PLANNED','OPEN','CLOSED','CANCELLED','SAILED'))
) TABLESPACE &&data_tbs;

CREATE TABLE bookings (
  booking_id    NUMBER(12)         NOT NULL,
  sailing_id    NUMBER(10)         NOT NULL,
  booking_ref   VARCHAR2(8)        NOT NULL,
  lead_name     VARCHAR2(120 CHAR) NOT NULL,
  email         VARCHAR2(320),
  adults        NUMBER(2)          DEFAULT 1 NOT NULL,
  children      NUMBER(2)          DEFAULT 0 NOT NULL,
  vehicle_len_m NUMBER(4,1),
  fare          NUMBER(10,2)       NOT NULL,
  booked_at     DATE               DEFAULT SYSDATE NOT NULL,
  cancelled_at  DATE,
  CONSTRAINT bookings_pk PRIMARY KEY (booking_id),
  CONSTRAINT bookings_ref_uk UNIQUE (booking_ref),
  CONSTRAINT bookings_sailing_fk FOREIGN KEY (sailing_id) REFERENCES sailings (sailing_id)
     ON DELETE CASCADE,
  CONSTRAINT bookings_pax_ck CHECK (adults + children BETWEEN 1 AND 9)
) TABLESPACE &&data_tbs;

CREATE TABLE booking_log (
  log_id        NUMBER GENERATED ALWAYS AS IDENTITY,
  booking_id    NUMBER(12),
  msg           VARCHAR2(4000),
  logged_by     VARCHAR2(128) DEFAULT USER NOT NULL,
  logged_at     TIMESTAMP     DEFAULT SYSTIMESTAMP NOT NULL
) TABLESPACE &&data_tbs;

COMMENT ON TABLE bookings IS 'One row per booking; a cancelled booking keeps its row';
COMMENT ON COLUMN bookings.booking_ref IS 'Ref shown to the customer, e.g. ''FX3K9Q2A''';
COMMENT ON COLUMN sailings.lane_m_booked IS 'Metres of car lane sold so far';

PROMPT Indexes ...
CREATE INDEX sailings_route_dep_ix ON sailings (route_id, departs_at) TABLESPACE &&idx_tbs;
CREATE INDEX bookings_sailing_ix ON bookings (sailing_id) TABLESPACE &&idx_tbs;
CREATE INDEX bookings_name_ix ON bookings (UPPER(lead_name)) TABLESPACE &&idx_tbs;
CREATE BITMAP INDEX sailings_status_bix ON sailings (status) TABLESPACE &&idx_tbs;

PROMPT Views ...
CREATE OR REPLACE VIEW open_sailings_v AS
SELECT s.sailing_id,
       r.from_port || ' > ' || r.to_port AS route,
       v.vessel_name,
       s.departs_at,
       v.pax_capacity - s.pax_booked     AS pax_free,
       v.car_lanes_m - s.lane_m_booked   AS lane_m_free
  FROM sailings s
  JOIN routes r  ON r.route_id = s.route_id
  JOIN vessels v ON v.vessel_id = s.vessel_id
 WHERE s.status = 'OPEN'
   AND s.departs_at > SYSTIMESTAMP
WITH READ ONLY;

CREATE OR REPLACE VIEW daily_load_v (sail_day, route_id, sailings, pax, lane_m) AS
SELECT TRUNC(CAST(s.departs_at AS DATE)), s.route_id, COUNT(*), SUM(s.pax_booked), SUM(s.lane_m_booked)
  FROM sailings s
 WHERE s.status <> 'CANCELLED'
 GROUP BY TRUNC(CAST(s.departs_at AS DATE)), s.route_id;

PROMPT Reference data ...
INSERT INTO ports (port_code, port_name, country_code, tz_name, lat, lon) VALUES ('HRB', 'Harbridge', 'XA', 'Europe/London', 50.712300, -1.987400);
INSERT INTO ports (port_code, port_name, country_code, tz_name, lat, lon) VALUES ('KLM', 'Kellam Quay', 'XB', 'Europe/Paris', 49.633000, -1.616700);
INSERT INTO ports (port_code, port_name, country_code, tz_name) VALUES ('STV', 'St. Venn''s Harbour', 'XA', 'Europe/London');
INSERT INTO vessels VALUES (1, 'Morning Wren', '9123456', 1450.0, 1200, 'Y');
INSERT INTO vessels VALUES (2, 'Cape Alder', '9234567', 2100.5, 1650, 'Y');
INSERT INTO vessels VALUES (3, 'Little Tern', NULL, 0, 300, 'N');
INSERT INTO routes (route_id, from_port, to_port, minutes)
SELECT route_seq.NEXTVAL, a.port_code, b.port_code, 270
  FROM ports a CROSS JOIN ports b
 WHERE a.port_code <> b.port_code
   AND a.port_code IN ('HRB', 'KLM') AND b.port_code IN ('HRB', 'KLM');
COMMIT;

PROMPT Sub-scripts ...
@@11_ferry_types.sql
@@11_ferry_pkg.sql

REM --- grants to the application role ----------------------------------------
declare
  type name_list is table of varchar2(128);
  l_objects name_list := name_list('PORTS', 'VESSELS', 'ROUTES', 'SAILINGS', 'BOOKINGS');
begin
  for i in 1 .. l_objects.count loop
    execute immediate 'grant select on &&owner..' || l_objects(i) || ' to ferry_read';
  end loop;
  execute immediate 'grant execute on &&owner..booking_api to ferry_app';
exception
  when others then
    -- the roles are created by the DBA team; a missing role is not fatal here
    if sqlcode = -1917 then
      dbms_output.put_line('role missing: ' || sqlerrm);
    else
      raise;
    end if;
end;
/

REM --- statistics: long call, continued over several lines -------------------
exec dbms_stats.gather_schema_stats( -
       ownname          => upper('&&owner'), -
       estimate_percent => dbms_stats.auto_sample_size, -
       method_opt       => 'FOR ALL COLUMNS SIZE AUTO', -
       cascade          => true)

column object_name format a30 heading 'Object'
column object_type format a18 heading 'Type'
column status      format a8  heading 'Status'
ttitle left 'Invalid objects after install of &release' skip 2
break on object_type skip 1

select object_type, object_name, status
  from user_objects
 where status <> 'VALID'
 order by object_type, object_name;

ttitle off
clear breaks

REM --- record the release ------------------------------------------------------
variable v_rows number
begin
  merge into install_history h
  using (select '&release' as release_no from dual) x
     on (h.release_no = x.release_no)
   when matched then update set h.installed_at = sysdate, h.installed_by = user
   when not matched then insert (release_no, installed_at, installed_by)
        values (x.release_no, sysdate, user);
  :v_rows := sql%rowcount;
  commit;
end;
.
/
print v_rows

prompt Done. See ferry_install_&&owner._&run_stamp..log
spool off
undefine owner data_tbs idx_tbs release
set verify on feedback on
exit
