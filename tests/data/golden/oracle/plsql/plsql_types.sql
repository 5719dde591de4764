-- Object types of a billing schema: a forward declaration, a supertype with methods, a subtype
-- and the body of the supertype's methods.
create or replace type address_t;
/
create or replace type money_t authid current_user as object (
  amount number(14,2), currency varchar2(3),
  member function to_text return varchar2,
  static function zero(p_currency in varchar2 default 'EUR', p_scale in pls_integer := 2) return money_t,
  not overriding final map member function sort_key return number,
  constructor function money_t(p_amount number) return self as result
) not final not instantiable;
/
create or replace type fee_t under money_t (reason varchar2(200), year number(4)) final;
/
create or replace type body money_t as
  member function to_text return varchar2 is
  begin
    return to_char(amount, 'FM999G990D00') || ' ' || currency;
  end;
  static function zero(p_currency in varchar2 default 'EUR', p_scale in pls_integer := 2) return money_t is
  begin
    return money_t(0, p_currency);
  end zero;
  map member function sort_key return number is
  begin
    return amount;
  end;
  constructor function money_t(p_amount number) return self as result is
  begin
    self.amount := p_amount;
    self.currency := 'EUR';
    return;
  end;
end;
/
