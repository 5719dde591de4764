-- Anonymous blocks laid out by their own rules: statements indented under BEGIN and one blank
-- line apart, nested and labelled blocks, END names, exception handlers under EXCEPTION (a lone
-- handler statement indented a little, several by the indent length), RAISE, GOTO and RETURN.
begin null; end;
/
<<load_orders>>
begin
  insert_audit('start');
  <<copy_step>> begin
    select count(*) into g_rows from orders where status = 'NEW';
    savepoint copied;
  exception when no_data_found or too_many_rows then g_rows := 0; raise;
  when others then rollback to copied; raise app_error;
  end copy_step;
  if_missing := g_rows = 0;
  goto finish;
  <<finish>> commit;
end load_orders;
/
begin
  -- nothing left to do
  return;
exception
  when others then
    begin
      log_error(sqlcode, sqlerrm);
    end;
end;
/
