-- START WITH and CONNECT BY are clause words in Oracle
SELECT id FROM emp START WITH mgr IS NULL CONNECT BY PRIOR id = mgr;
