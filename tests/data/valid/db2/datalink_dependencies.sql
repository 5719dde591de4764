-- Document store of the personnel schema: DATALINK columns under file-link control, and
-- informational (not enforced) functional dependencies that the optimizer may use.
CREATE TABLE hr.employee_docs (
  doc_id     INTEGER NOT NULL GENERATED ALWAYS AS IDENTITY (START WITH 1, INCREMENT BY 1),
  emp_no     CHAR(6) NOT NULL,
  resume     DATALINK(200) LINKTYPE URL FILE LINK CONTROL
               INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION BLOCKED
               RECOVERY YES ON UNLINK RESTORE,
  contract   DATALINK LINKTYPE URL FILE LINK CONTROL
               INTEGRITY ALL READ PERMISSION FS WRITE PERMISSION FS
               RECOVERY NO ON UNLINK DELETE,
  photo      DATALINK LINKTYPE URL NO LINK CONTROL,
  scan       DATALINK(1000) LINKTYPE URL FILE LINK CONTROL MODE DB2OPTIONS,
  zip_code   CHAR(5),
  city       VARCHAR(40),
  state      CHAR(2),
  CONSTRAINT pk_employee_docs PRIMARY KEY (doc_id),
  CONSTRAINT fk_employee FOREIGN KEY (emp_no) REFERENCES hr.employee (empno) ON DELETE CASCADE,
  CONSTRAINT fd_city CHECK (city DETERMINED BY zip_code) NOT ENFORCED ENABLE QUERY OPTIMIZATION,
  CONSTRAINT fd_zip CHECK ((zip_code) DETERMINED BY (city, state)) NOT ENFORCED,
  CHECK (state <> 'XX')
);

create table sales.store (
  store_id integer not null primary key,
  region   char(3) not null,
  country  char(2) not null,
  manual   datalink linktype url no link control,
  constraint fd_region check ((region, country) determined by (store_id))
    not enforced disable query optimization
);

ALTER TABLE hr.employee_docs
  ADD CONSTRAINT fd_state CHECK (zip_code DETERMINED BY state) NOT ENFORCED;

ALTER TABLE hr.employee_docs
  ADD COLUMN badge DATALINK LINKTYPE URL FILE LINK CONTROL
    INTEGRITY ALL READ PERMISSION DB WRITE PERMISSION BLOCKED RECOVERY NO ON UNLINK RESTORE;

SELECT d.emp_no, DLURLCOMPLETE(d.resume) AS resume_url
  FROM hr.employee_docs d
 WHERE d.state = 'NY';
