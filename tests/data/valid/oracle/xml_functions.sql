-- Export queries of the invoicing module: XML documents built, rooted and serialized.

select xmlserialize(content x.doc as clob indent size = 2) doc_text,
       xmlserialize(document x.doc as varchar2(4000) version '1.0' no indent) doc_flat,
       xmlserialize(content x.doc as clob indent hide defaults) doc_plain
  from invoice_docs x;

select xmlroot(x.doc, version '1.0', standalone yes) rooted,
       xmlroot(x.doc, version '1.1', standalone no) rooted_no,
       xmlroot(x.doc, version no value, standalone no value) rooted_bare,
       xmlroot(x.doc, version '1.0') rooted_plain
  from invoice_docs x
 where x.status < > 'DRAFT';

select xmlserialize(content xmlelement("invoice", xmlattributes(i.invoice_id as "id"),
                                       i.amount) as clob indent size = 4) invoice_xml
  from invoices i
 where i.amount > = 100;
