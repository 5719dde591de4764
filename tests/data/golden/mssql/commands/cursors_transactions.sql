-- A cursor loop with transactions, savepoints, jumps and errors.
create procedure dbo.usp_close_accounts @cutoff date
as
begin
    set nocount on
    set xact_abort on
    declare @id int, @name nvarchar(100), @balance money, @opened date, @region char(2)
    declare @accounts cursor
    set @accounts = cursor local fast_forward for
        select id, name, balance, opened, region from dbo.accounts where opened < @cutoff
    open @accounts
    fetch next from @accounts into @id, @name, @balance, @opened, @region
    while @@fetch_status = 0
    begin
        begin transaction close_account with mark 'closing'
        save transaction before_close
        if @balance <> 0
        begin
            rollback transaction before_close
            raiserror('Account %d still holds %s', 16, 1, @id, @name) with nowait, log
            goto next_account
        end
        update dbo.accounts set closed = 1 where id = @id
        commit transaction close_account
next_account:
        fetch next from @accounts into @id, @name, @balance, @opened, @region
        if @id is null break else continue
    end
    close @accounts
    deallocate @accounts
    waitfor delay '00:00:02'
end
go
begin distributed tran
rollback work
open global c_report
fetch absolute 10 from global c_report
update dbo.report_rows set printed = 1 where current of global c_report
delete from dbo.report_rows where current of global c_report
close global c_report
deallocate global c_report
