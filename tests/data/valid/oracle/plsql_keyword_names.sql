-- A catalogue package whose parameters, variables, record fields, columns and tables carry names
-- that are also keywords of the database (not reserved ones).
create table doc_comment (
  id       number primary key,
  comment  varchar2(4000),
  language varchar2(10),
  year     number(4),
  day      date,
  name     varchar2(100),
  value    number,
  data     clob
);

create or replace package doc_api as
  type doc_rec is record (
    name     varchar2(100),
    language varchar2(10),
    comment  varchar2(4000),
    year     number(4),
    result   number
  );
  procedure add_doc(name in varchar2, comment in varchar2, language in varchar2 default 'en',
                    year in number default null);
  function doc_of(id in number) return doc_rec;
end doc_api;
/

create or replace package body doc_api as
  procedure add_doc(name in varchar2, comment in varchar2, language in varchar2 default 'en',
                    year in number default null) is
    day   date := trunc(sysdate);
    month number := extract(month from sysdate);
  begin
    insert into doc_comment (id, comment, language, year, day, name)
    values (doc_seq.nextval, add_doc.comment, add_doc.language, nvl(add_doc.year, month), day,
            add_doc.name);
    update doc_comment set language = upper(language), value = length(comment)
     where name = add_doc.name and year = add_doc.year;
  end add_doc;

  function doc_of(id in number) return doc_rec is
    result doc_rec;
  begin
    select d.name, d.language, d.comment, d.year, d.value
      into result.name, result.language, result.comment, result.year, result.result
      from doc_comment d
     where d.id = doc_of.id;
    <<data>>
    if result.language is null then
      result.language := 'en';
    end if;
    return result;
  end doc_of;
end doc_api;
/
