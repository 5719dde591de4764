-- Object types as vendor install scripts write them: an abstract supertype (NOT INSTANTIABLE
-- before NOT FINAL), a subtype whose body repeats OVERRIDING, types created with their OID.
create or replace type geo_shape oid '8A1B2C3D4E5F60718293A4B5C6D7E8F9';
/

create or replace type geo_shape oid '8A1B2C3D4E5F60718293A4B5C6D7E8F9' as object (
  name varchar2(30),
  not instantiable member function area return number,
  member function describe return varchar2
) not instantiable not final;
/

create or replace type geo_circle under geo_shape (
  radius number,
  overriding member function area return number
) final;
/

create or replace type body geo_shape as
  member function describe return varchar2 is
  begin
    return name || ': ' || to_char(area);
  end;
end;
/

create or replace type body geo_circle as
  overriding member function area return number is
  begin
    return 3.14159 * radius * radius;
  end area;
end;
/
