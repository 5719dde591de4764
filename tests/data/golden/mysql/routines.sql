delimiter $$
create procedure close_day(in p_day date, out p_closed int)
    modifies sql data
    comment 'closes the open tills of a day'
begin
  declare v_done, v_till int default 0;
  declare v_total decimal(12,2);
  declare till_missing condition for sqlstate '45000';
  declare c_tills cursor for select till_id, sum(amount) from till_entry where entry_day = p_day group by till_id;
  declare continue handler for sqlstate '02000', not found set v_done = 1;
  declare exit handler for sqlexception rollback;
  set p_closed = 0;
  open c_tills;
  tills: loop
    fetch c_tills into v_till, v_total;
    if v_done = 1 then
      leave tills;
    elseif v_total is null then
      iterate tills;
    elseif v_total < 0 then
      insert into till_alert (till_id, alert_day, amount) values (v_till, p_day, v_total);
    else
      update till set closed_at = now(), closing_total = v_total where till_id = v_till;
      set p_closed = p_closed + 1;
    end if;
  end loop tills;
  close c_tills;
  commit;
end$$

create function vat_rate(p_country char(2), p_reduced tinyint) returns decimal(4,2)
    deterministic
    no sql
begin
  case p_country
    when 'DE' then return if(p_reduced, 7.00, 19.00);
    when 'FR' then return if(p_reduced, 5.50, 20.00);
    else return 0;
  end case;
end$$

create function next_business_day(p_day date) returns date
    deterministic
begin
  declare v_day date default p_day + interval 1 day;
  while dayofweek(v_day) in (1, 7) do
    set v_day = v_day + interval 1 day;
  end while;
  return v_day;
end$$

create procedure purge_journal(in p_keep_days int)
begin
  declare v_rows int default 0;
  repeat
    delete from journal where created_at < now() - interval p_keep_days day limit 1000;
    set v_rows = row_count();
  until v_rows = 0 end repeat;
  case
    when p_keep_days < 30 then select 'short retention' as warning;
    else select 'done' as status;
  end case;
end$$

create function till_label(p_till int) returns varchar(20) return concat('till ', lpad(p_till, 3, '0'))$$

create trigger trg_till_entry_bi before insert on till_entry for each row
entry: begin
  if new.amount = 0 then
    set new.amount = null;
  end if;
  set new.entry_day = coalesce(new.entry_day, current_date);
end entry$$

create trigger trg_till_au after update on till for each row
insert into till_log (till_id, closed_at) values (new.till_id, new.closed_at)$$
delimiter ;
