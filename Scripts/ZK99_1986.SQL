/* Unregistered persons' ASO entries are kept by name and exam date: the pair is a unique key, in place of its plain index. */
DROP INDEX IX_ASO_PREENCHIDO_EMP_DATA;
CREATE UNIQUE INDEX UQ_ASO_PREENCHIDO_EMP_DATA ON ASO_PREENCHIDO (EMPREGADO, DATA_EXAME);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1986.SQL', 'Chave unica do aso preenchido (EMPREGADO, DATA_EXAME)', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
