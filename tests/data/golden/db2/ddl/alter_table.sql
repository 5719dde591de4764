-- ALTER TABLE laid out by its statement: each action on a line of its own under the table name,
-- the action's words as written, a table attribute (DATA CAPTURE, PCTFREE) too.
alter table reg.student add column notes varchar(200) add column photo_id integer;
alter table reg.student alter column given_name set data type varchar(80);
alter table reg.enrolment add constraint fk_enr_course foreign key (course_code) references reg.course (course_code) on delete restrict;
alter table reg.enrolment drop primary key;
alter table reg.enrolment add primary key (student_id, course_code, term);
alter table reg.audit_trail data capture changes;
alter table reg.audit_trail pctfree 10 data capture changes volatile cardinality;
