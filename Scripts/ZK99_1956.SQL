/* One S-2240 sequence per client, employee, sector, function, date and description: two desks saving the same
   record cannot both insert it. */
CREATE UNIQUE INDEX UQ_SEQUENCIA_2240 ON SEQUENCIA_2240 (ID_CLIENTE, ID_EMPREGADO, ID_SETOR, ID_FUNCAO, DATA,
  DESC_SEQUENCIA);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1956.SQL', 'Chave unica da sequencia S-2240 (SEQUENCIA_2240)', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
