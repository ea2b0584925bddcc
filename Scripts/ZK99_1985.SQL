/* Unregistered persons' ASO entries: one row per name and exam date is kept (the latest saved), before the pair becomes a unique key (ZK99_1986); a birth date stored as day 0 (30/12/1899) was an empty field and becomes null. */
DELETE FROM ASO_PREENCHIDO A WHERE EXISTS (SELECT 1 FROM ASO_PREENCHIDO B WHERE B.EMPREGADO = A.EMPREGADO AND B.DATA_EXAME = A.DATA_EXAME AND B.ID_CODIGO > A.ID_CODIGO);
UPDATE ASO_PREENCHIDO SET DATA_NASCIMENTO = NULL WHERE DATA_NASCIMENTO < '1900-01-01';

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1985.SQL', 'Aso preenchido: um registro por nome e data do exame', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
