/* One settlement id on every cash-book row a settlement writes: LCTO_CORRESP
   holds a payable number from some writers and a movement number from others,
   so only this id tells the rows of one settlement from another's. */

CREATE SEQUENCE CODIGO_BAIXA;

ALTER TABLE MOVIMENTACAO ADD ID_BAIXA INTEGER;

CREATE INDEX IX_MOVIMENTACAO_ID_BAIXA ON MOVIMENTACAO (ID_BAIXA);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2160.SQL', 'Movimentação: identificador da baixa em cada lançamento', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
