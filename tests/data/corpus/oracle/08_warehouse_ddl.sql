-- Warehouse schema: staging tables, summaries and their refresh logs.
-- Run as the warehouse owner after the base schema (01_schema_install.sql).

CREATE TABLE wh.stage_sales (
  sale_id      NUMBER(14)     NOT NULL,
  sold_on      DATE           NOT NULL,
  store_id     NUMBER(6)      NOT NULL,
  product_id   NUMBER(10)     NOT NULL,
  quantity     NUMBER(8)      DEFAULT 1 NOT NULL,
  unit_price   NUMBER(12,2)   CONSTRAINT stage_sales_price_ck CHECK (unit_price >= 0),
  loaded_at    DATE           DEFAULT SYSDATE,
  CONSTRAINT stage_sales_pk PRIMARY KEY (sale_id) USING INDEX TABLESPACE wh_idx
)
TABLESPACE wh_stage
PCTFREE 0
NOLOGGING;

CREATE GLOBAL TEMPORARY TABLE wh.load_batch (
  batch_id   NUMBER(10),
  file_name  VARCHAR2(260),
  row_count  NUMBER(12)
) ON COMMIT PRESERVE ROWS;

CREATE TABLE wh.products_iot (
  product_id  NUMBER(10) PRIMARY KEY,
  sku         VARCHAR2(40) NOT NULL,
  label       VARCHAR2(400)
) ORGANIZATION INDEX INCLUDING sku OVERFLOW TABLESPACE wh_data;

CREATE TABLE wh.sales_history NOLOGGING PARALLEL 8 AS
  SELECT s.sale_id, s.sold_on, s.store_id, s.quantity * s.unit_price AS amount
    FROM wh.stage_sales s
   WHERE s.sold_on < ADD_MONTHS(TRUNC(SYSDATE, 'YYYY'), -24);

CREATE UNIQUE INDEX wh.products_sku_ix ON wh.products_iot (UPPER(sku)) TABLESPACE wh_idx;

CREATE INDEX wh.stage_sales_day_ix ON wh.stage_sales (sold_on, store_id DESC)
  TABLESPACE wh_idx NOLOGGING;

CREATE BITMAP INDEX wh.stage_sales_store_bix ON wh.stage_sales (store_id) LOCAL PARALLEL 4;

ALTER TABLE wh.stage_sales ADD (
  channel  VARCHAR2(10) DEFAULT 'STORE' NOT NULL,
  CONSTRAINT stage_sales_channel_ck CHECK (channel IN ('STORE', 'WEB', 'PHONE'))
);

ALTER TABLE wh.stage_sales MODIFY (quantity NUMBER(10), loaded_at DATE NOT NULL);

ALTER TABLE wh.stage_sales DROP (loaded_at) CASCADE CONSTRAINTS;

ALTER TABLE wh.stage_sales RENAME COLUMN unit_price TO price;

ALTER TABLE wh.stage_sales MODIFY CONSTRAINT stage_sales_price_ck DISABLE NOVALIDATE;

ALTER TABLE wh.load_batch RENAME TO load_batches;

CREATE OR REPLACE VIEW wh.daily_sales_v (sold_on, store_id, amount) AS
  SELECT TRUNC(s.sold_on), s.store_id, SUM(s.quantity * s.price)
    FROM wh.stage_sales s
   GROUP BY TRUNC(s.sold_on), s.store_id
  WITH READ ONLY;

CREATE MATERIALIZED VIEW LOG ON wh.stage_sales
  TABLESPACE wh_log
  WITH ROWID, SEQUENCE (sold_on, store_id, quantity, price)
  INCLUDING NEW VALUES;

CREATE MATERIALIZED VIEW wh.store_month_mv
  TABLESPACE wh_data
  PARALLEL 4
  BUILD IMMEDIATE
  REFRESH FAST ON DEMAND
  ENABLE QUERY REWRITE
AS
  SELECT s.store_id,
         TRUNC(s.sold_on, 'MM') AS sold_month,
         COUNT(*) AS sales,
         SUM(s.quantity * s.price) AS amount
    FROM wh.stage_sales s
   GROUP BY s.store_id, TRUNC(s.sold_on, 'MM');

CREATE MATERIALIZED VIEW wh.products_mv
  REFRESH COMPLETE START WITH SYSDATE NEXT TRUNC(SYSDATE) + 1
AS
  SELECT product_id, sku, label FROM wh.products_iot;

COMMENT ON MATERIALIZED VIEW wh.store_month_mv IS 'Monthly sales per store, refreshed after each load';
