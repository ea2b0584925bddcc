/* Receipt numbers come from a generator: two desks issuing receipts at once never take the same number. */
CREATE SEQUENCE GEN_NR_RECIBO;

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2065.SQL', 'Gerador dos números de recibo', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
