-- A header longer than the line: the parameters with their default values go under the
-- procedure's name, each whole on its line.
CREATE PROCEDURE dbo.usp_RebuildOrderTotals @FromDate date=NULL,@ToDate date=NULL,@BatchSize int=5000
AS
BEGIN
  SELECT 1;
END
