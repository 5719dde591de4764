REM ======================================================================
REM  create_ferrydb.sql -- creates the FERRYDB instance's database
REM  Run as SYSDBA after the instance is started with STARTUP NOMOUNT.
REM ======================================================================
SET ECHO ON
SET VERIFY OFF
WHENEVER SQLERROR EXIT SQL.SQLCODE
SPOOL /u01/app/oracle/admin/ferrydb/scripts/create_ferrydb.log APPEND

PROMPT Creating the database, this takes a while...

-- Two redo groups of two members on separate disks, local extent management, a bigfile
-- undo tablespace and a temporary tablespace with uniform extents.
CREATE DATABASE ferrydb
   USER SYS IDENTIFIED BY "Chang3_Me#Now"
   USER SYSTEM IDENTIFIED BY Chang3Me_Too
   CONTROLFILE REUSE
   LOGFILE GROUP 1 ('/u01/oradata/ferrydb/redo01a.log', '/u02/oradata/ferrydb/redo01b.log') SIZE 200M BLOCKSIZE 512,
           GROUP 2 ('/u01/oradata/ferrydb/redo02a.log', '/u02/oradata/ferrydb/redo02b.log') SIZE 200M BLOCKSIZE 512
   MAXLOGHISTORY 100
   MAXLOGFILES 16
   MAXLOGMEMBERS 3
   MAXDATAFILES 1024
   MAXINSTANCES 1
   NOARCHIVELOG
   CHARACTER SET AL32UTF8
   NATIONAL CHARACTER SET AL16UTF16
   EXTENT MANAGEMENT LOCAL
   DATAFILE '/u01/oradata/ferrydb/system01.dbf' SIZE 700M REUSE AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED
   SYSAUX DATAFILE '/u01/oradata/ferrydb/sysaux01.dbf' SIZE 550M REUSE AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED
   DEFAULT TABLESPACE users
      DATAFILE '/u01/oradata/ferrydb/users01.dbf'
      SIZE 500M REUSE AUTOEXTEND ON MAXSIZE UNLIMITED
   DEFAULT TEMPORARY TABLESPACE temp
      TEMPFILE '/u01/oradata/ferrydb/temp01.dbf'
      SIZE 100M REUSE EXTENT MANAGEMENT LOCAL UNIFORM SIZE 1M
   BIGFILE UNDO TABLESPACE undotbs1
      DATAFILE '/u01/oradata/ferrydb/undotbs01.dbf'
      SIZE 200M REUSE AUTOEXTEND ON MAXSIZE UNLIMITED
   SET TIME_ZONE = 'Europe/Oslo';

-- The test copy: same layout, written in lower case, no options beyond the character set.
create database ferrytst
  character set al32utf8;

create database
  controlfile reuse
  set default smallfile tablespace
  force logging;

PROMPT Building the data dictionary views
@?/rdbms/admin/catalog.sql
@?/rdbms/admin/catproc.sql

SELECT name, log_mode, open_mode FROM v$database;

SPOOL OFF
EXIT
