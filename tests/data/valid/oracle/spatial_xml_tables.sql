-- Install script of a small land-registry schema: object-typed and schema-qualified columns,
-- keys whose index is created inline, partitioned and domain indexes, and the comments.

create table parcels
(
  parcel_id    number(12)        not null,
  district     varchar2(30 char) not null,
  shape        mdsys.sdo_geometry,
  deed         sys.xmltype,
  surveyed_on  date default sysdate,
  owner_ref    registry.owner_t,
  constraint parcels_pk primary key (parcel_id)
    using index (create unique index parcels_pk_ix on parcels (parcel_id) tablespace idx_ts)
)
tablespace data_ts
pctfree 10;

create table parcel_history
(
  parcel_id   number(12) constraint parcel_history_pk primary key
                using index (create index parcel_history_ix on parcel_history (parcel_id) local),
  changed_on  timestamp(6) with local time zone,
  change_doc  sys.xmltype
);

alter table parcels add (boundary mdsys.sdo_geometry, notes sys.xmltype);

alter table parcels add constraint parcels_district_uk unique (district, parcel_id)
  using index (create unique index parcels_district_ix on parcels (district, parcel_id)
               tablespace idx_ts nologging);

create index parcels_surveyed_ix on parcels (surveyed_on)
  global partition by range (surveyed_on)
  (partition p_2019 values less than (to_date('2020-01-01', 'YYYY-MM-DD')) tablespace idx_ts,
   partition p_2020 values less than (to_date('2021-01-01', 'YYYY-MM-DD')),
   partition p_max values less than (maxvalue));

create index parcels_district_gx on parcels (district, parcel_id)
  global partition by range (district, parcel_id)
  (partition p_a values less than ('M', 0),
   partition p_z values less than (maxvalue, maxvalue));

create index parcels_owner_hx on parcels (owner_ref)
  global partition by hash (owner_ref) partitions 8 store in (idx_ts1, idx_ts2);

create index parcels_id_hx on parcels (parcel_id)
  global partition by hash (parcel_id)
  (partition h1 tablespace idx_ts1,
   partition h2 tablespace idx_ts2)
  nologging;

create index parcels_notes_ctx on parcels (district) indextype is ctxsys.context
  parameters ('sync (on commit)');

create index parcels_deed_xix on parcels (deed) indextype is xdb.xmlindex;

create index parcel_history_xix on parcel_history (change_doc) indextype is xmlindex
  parameters ('paths (include (/deed/owner))');

comment on table parcels is 'Registered parcels, one row a parcel';
comment on column parcels.shape is 'Boundary polygon in the national grid';
comment on column registry.parcels.deed is 'Scanned deed as XML';

select p.parcel_id, p.district
  from parcels p
 where p.district < > 'NORTH'
   and p.parcel_id ! = 0
 order by p.parcel_id;
