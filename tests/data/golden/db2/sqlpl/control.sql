-- Conditionals, loops and jumps inside a block: branch statements stand one indent in,
-- loop bodies get a blank line between their statements, REPEAT keeps END REPEAT on the UNTIL line.
begin
declare v_id integer default 0;
declare v_total decimal(12, 2) default 0;
declare v_done integer default 0;
declare v_kind char(1);
declare v_note clob(1 M);
declare c1 cursor for select id, total from invoices;
declare continue handler for not found set v_done = 1;
if v_total > 1000 then set v_kind = 'L';
elseif v_total > 100 then set v_kind = 'M';
else set v_kind = 'S'; call notify(v_id);
end if;
case v_kind when 'L' then update invoices set priority = 1 where id = v_id;
when 'M' then update invoices set priority = 2 where id = v_id;
else delete from invoices where id = v_id and total = 0;
end case;
case when v_total < 0 then signal sqlstate '75002' set message_text = 'negative total'; end case;
open c1;
fetch_loop: loop fetch c1 into v_id, v_total;
if v_done = 1 then leave fetch_loop; end if;
set v_total = v_total * 1.1;
end loop fetch_loop;
close c1 with release;
w1: while v_id < 10 do set v_id = v_id + 1;
if mod(v_id, 2) = 0 then iterate w1; end if;
insert into log_table values (v_id);
end while w1;
repeat fetch from c1 into v_id, v_total; set v_total = v_total + 1; until v_done = 1 end repeat;
for r as cur2 cursor with hold for select id, total from invoices where total > 0 do
set v_total = v_total + r.total;
update invoices set checked = 'Y' where id = r.id;
end for;
goto done_label;
return v_total;
end@
