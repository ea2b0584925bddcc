/* The key that keeps one "DESPESAS FINANCEIRAS" account per company: the second desk creating it meets this key
   and finds the first desk's account (other descriptions index as NULL, which a unique index lets repeat). */
CREATE UNIQUE INDEX UK_CONTAS_DESPESAS_FINANCEIRAS ON CONTAS
    COMPUTED BY (IIF(DESCRICAO = 'DESPESAS FINANCEIRAS', ID_EMPRESA, NULL));

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2176.SQL', 'Contas: chave da DESPESAS FINANCEIRAS da empresa', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
