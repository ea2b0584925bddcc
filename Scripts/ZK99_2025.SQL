/* The last record of each employee read by index, newest first, without a sort. */
CREATE DESCENDING INDEX IX_FICHA_MEDICA_EMP_DATA_DESC ON FICHA_MEDICA (ID_EMPREGADO, DATA_EXAME, ID_FICHA);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2025.SQL', 'Indice da ultima ficha do empregado, da mais recente para a mais antiga', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
