-- MERGE: USING and ON start lines; each WHEN arm starts a line with its action indented below
-- it, VALUES of an INSERT action on a line of its own; OUTPUT and OPTION on lines of their own.
merge into dbo.Target with (holdlock) as t using (select Id, Name from dbo.Source) as s on t.Id = s.Id when matched and s.Name is null then delete when matched then update set t.Name = s.Name, t.Changed = getdate() when not matched by target then insert (Id, Name) values (s.Id, s.Name) when not matched by source then delete output $action, inserted.Id, deleted.Id option (loop join);
