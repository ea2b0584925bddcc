/* The ASO numbers come from a generator: saves of different records at several desks never wait on one counter row. */
CREATE SEQUENCE GEN_NUMERO_ASO;

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2005.SQL', 'Gerador dos números de ASO', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
