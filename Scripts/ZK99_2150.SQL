/* The key of the procedure table: two desks adding their own procedures no longer meet on one id. */
CREATE SEQUENCE CODIGO_AMB92;

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2150.SQL', 'Gerador dos procedimentos da AMB92', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
