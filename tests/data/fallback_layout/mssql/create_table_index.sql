-- a table's bracket and columns stand one step in from CREATE TABLE, a table variable's too; an
-- index keeps its key list, INCLUDE list and options on its line
CREATE TABLE dbo.orders (
  id int NOT NULL,
  total decimal(10,2) NULL,
  CONSTRAINT pk_orders PRIMARY KEY (id)
)
CREATE NONCLUSTERED INDEX ix_orders_total ON dbo.orders (total DESC, id) INCLUDE (state) WITH (FILLFACTOR = 80)
DECLARE @ids TABLE (id int, seen bit)
