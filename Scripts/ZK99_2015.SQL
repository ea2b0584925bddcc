/* The sequence of the eSocial events' Ids, shared by every desk: two desks building events of one employer in the same second never repeat an Id. */
CREATE SEQUENCE SEQUENCIA_ID_EVENTO_ESOCIAL;

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2015.SQL', 'Sequencia do identificador dos eventos do eSocial', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
