-- Handler and return-code declarations, signals and the simple statements of a body:
-- each handler's conditions start a line, its statement the next one, indented.
begin
declare sqlstate char(5) default '00000';
declare sqlcode integer default 0;
declare v_rows integer default 0;
declare v_msg varchar(200);
declare c_orders cursor with return to caller for select order_id, amount from orders where status = 'OPEN';
declare continue handler for not found set v_rows = -1;
declare exit handler for sqlstate '22012', sqlstate value '22003' begin
set v_msg = 'arithmetic error';
resignal sqlstate '75001' set message_text = v_msg;
end;
declare undo handler for sqlexception signal sqlstate '75000' set message_text = 'order batch failed';
open c_orders;
call ops.log_event('batch start', current timestamp);
refresh table order_summary;
set integrity for orders immediate checked;
set v_rows = v_rows + 1, v_msg = 'done';
end@
