-- Found by the fuzzer: PRO and PROM are PROMPT written short. A line that begins with "PRO'"
-- stays as it stands: a blank put after PRO would make it a text line that took the next lines.
PRO'/u02/a.log') SIZE 200M,
   GROUP 2 ('/u01/b.log') SIZE 200M
   MAXLOGHISTORY 100
PRO it's done
REMA it's a note
SELECT 1 FROM dual;
