-- Routines of the depot database written in lower case throughout.
drop procedure if exists restock_parts;

delimiter $$

create procedure restock_parts(in p_min int, out p_count int)
begin
  declare v_done int default false;
  declare v_id int;
  declare v_qty int;
  declare cur cursor for select part_id, qty from parts where qty < p_min order by qty desc;
  declare continue handler for not found set v_done = true;

  set p_count = 0;
  open cur;
  read_loop: loop
    fetch cur into v_id, v_qty;
    if v_done then
      leave read_loop;
    end if;
    update parts set qty = qty + p_min, restocked_at = now() where part_id = v_id;
    set p_count = p_count + 1, v_qty = ifnull(v_qty, 0) + round(p_min / 2, 0);
  end loop read_loop;
  close cur;
  select group_concat(part_id order by part_id separator ','), count(*), date_add(now(), interval 1 day)
    from parts
   where restocked_at > date_sub(now(), interval 1 hour);
end$$

create function part_label(p_id int) returns varchar(80)
  reads sql data
begin
  declare v_name varchar(60);
  select concat(name, ' (', cast(p_id as char), ')') into v_name from parts where part_id = p_id;
  return ifnull(v_name, convert('unknown', char));
end$$

delimiter ;

call restock_parts(5, @n);
select part_label(1) as label, @n as top;
