-- A block that archives orders: FORALL over DELETE and INSERT, UPDATE with RETURNING, MERGE and
-- INSERT inside PL/SQL, each laid out by its statement's own rules.
declare
  type t_ids is table of orders.order_id%type;
  l_ids t_ids;
  l_count number;
begin
  select order_id bulk collect into l_ids from orders where status = 'CLOSED';
  forall i in 1 .. l_ids.count
    delete from order_lines where order_id = l_ids(i);
  forall i in indices of l_ids
    insert into order_archive (order_id, archived_on) values (l_ids(i), sysdate);
  update orders o set o.status = 'ARCHIVED', o.updated_on = sysdate where o.status = 'CLOSED' returning count(*) into l_count;
  merge into order_stats s using (select status, count(*) cnt from orders group by status) x on (s.status = x.status) when matched then update set s.cnt = x.cnt when not matched then insert (status, cnt) values (x.status, x.cnt);
  commit;
exception
  when others then
    rollback;
    raise;
end;
/
