/* The toxicological exam's event id is unique: a drawn id another exam holds is drawn again. */
CREATE UNIQUE INDEX UQ_ES2221_ID_EVTTOXIC ON ES1_EVENTOS_S_2221 (ID_EVTTOXIC);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1891.SQL', 'Chave unica do evento toxicologico (ES1_EVENTOS_S_2221.ID_EVTTOXIC)', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
