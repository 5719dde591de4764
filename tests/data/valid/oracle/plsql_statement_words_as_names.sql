-- A ledger whose columns, parameters, variables and record fields are named by words that also
-- start statements, methods or phrases (COMMIT, MERGE, RAISE, MEMBER, MAP, BULK, SAVE…), next to
-- the same words starting their own forms.
create table ledger_entry (
  id          number primary key,
  commit      char(1),
  rollback    char(1),
  savepoint   varchar2(30),
  merge       number,
  forall      number,
  raise       number,
  member      varchar2(30),
  map         varchar2(30),
  static      varchar2(3),
  bulk        number,
  returning   date,
  reverse     number(1),
  save        date,
  compound    number,
  cast        varchar2(20),
  xmlagg      clob,
  type        varchar2(10)
);

CREATE TABLE Bulk (Id NUMBER, Type VARCHAR2(10), Cast VARCHAR2(20));

create or replace package ledger_api as
  type entry_rec is record (
    member    varchar2(30),
    map       varchar2(30),
    bulk      number,
    save      date,
    compound  number,
    type      varchar2(10)
  );
  type ids_t is table of number index by pls_integer;
  raise_count pls_integer := 0;
  procedure post(commit in boolean, merge in number, returning out number,
                 static in varchar2 default 'EUR');
  function entry_of(reverse in number) return entry_rec;
end ledger_api;
/

create or replace package body ledger_api as
  procedure post(commit in boolean, merge in number, returning out number,
                 static in varchar2 default 'EUR') is
    raise       number := 0;
    forall      binary_integer := 1;
    rollback    varchar2(1);
    savepoint   varchar2(30) := 'before_post';
    constructor number;
    ids         ids_t;
    e           entry_rec;
    cursor c is select id from ledger_entry where save is null;
  begin
    raise := raise + merge;
    e.map := static;
    e.member := to_char(forall * 2);
    savepoint before_post;
    select member, map, bulk, save, compound, type
      into e.member, e.map, e.bulk, e.save, e.compound, e.type
      from ledger_entry
     where commit = 'Y' and rownum = 1;
    update ledger_entry set merge = merge + 1, type = 'POSTED', save = sysdate
     where static = post.static;
    merge into ledger_entry d
    using (select id, bulk from Bulk) s
       on (d.id = s.id)
     when matched then update set d.bulk = s.bulk;
    open c;
    fetch c bulk collect into ids limit 100;
    close c;
    forall i in 1 .. ids.count save exceptions
      update ledger_entry set reverse = 1 where id = ids(i);
    for i in reverse 1 .. forall loop
      constructor := i;
    end loop;
    delete from ledger_entry where id = 0 returning save into returning;
    if commit then
      commit;
    else
      rollback to savepoint before_post;
    end if;
    if raise > 100 then
      raise value_error;
    end if;
  exception
    when others then
      rollback;
      raise;
  end post;

  function entry_of(reverse in number) return entry_rec is
    result entry_rec;
  begin
    select member, map, bulk, save, compound, type
      into result
      from ledger_entry
     where reverse = entry_of.reverse;
    return result;
  end entry_of;
end ledger_api;
/

create or replace type amount_t as object (
  map       number,
  static    varchar2(3),
  member    number,
  constructor function amount_t(map number) return self as result,
  map member function value_of return number,
  static function zero return amount_t
);
/

create or replace type body amount_t as
  constructor function amount_t(map number) return self as result is
  begin
    self.map := map;
    self.static := 'EUR';
    return;
  end;
  map member function value_of return number is
  begin
    return self.map;
  end;
  static function zero return amount_t is
  begin
    return amount_t(0);
  end;
end;
/

create or replace trigger ledger_entry_count
for update of compound on ledger_entry
compound trigger
  compound pls_integer := 0;
  before each row is
  begin
    compound := compound + 1;
    :new.save := sysdate;
  end before each row;
end ledger_entry_count;
/

select cast(merge as number(10, 2)) as cast, xmlagg(xmlelement("e", member)) as xmlagg
  from ledger_entry
 where cast is not null and type = 'POSTED'
 group by cast;
