/* A blank toxicological event id is no id: cleared before the id becomes a unique key (ZK99_1891). */
UPDATE ES1_EVENTOS_S_2221 SET ID_EVTTOXIC = NULL WHERE TRIM(ID_EVTTOXIC) = '';

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1890.SQL', 'Identificadores vazios do evento toxicologico (ES1_EVENTOS_S_2221)', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
