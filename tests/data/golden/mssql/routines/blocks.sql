-- Control of flow laid out by its statement classes: BEGIN ... END under IF, ELSE IF on the
-- ELSE line, a single statement under its IF, WHILE with a block, TRY ... CATCH, RETURN, PRINT.
if @level is null
begin
    print 'no level';
    return;
end
else if @level > 10
    print 'high'
else
    select @level = @level + 1
while @level < 5
begin
    select @level = @level + 1
    if @level = 3 print 'three'
end
begin try
    select 1 / @level;
    select 2;
    ;with c as (select 1 x) select x from c;
end try
begin catch
    print 'failed: ', error_message();
    return -1;
end catch
