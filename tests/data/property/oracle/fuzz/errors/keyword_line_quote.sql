-- Found by the fuzzer: a line that begins with a keyword no statement begins with (TYPE) is a
-- command the script runner does not know: its quote ends with the line.
  type t_status = 'OPEN_list is table of t_order index by pls_integer;
  type t_codes is varying array (4) of char(2);
  execute immediate 'select count(*) from orders
