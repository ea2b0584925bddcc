/* The certificate passwords are kept sealed: the sealed text is longer than the password, so both columns grow. */
ALTER TABLE CERTIFICADO_DIGITAL ALTER COLUMN SENHA TYPE VARCHAR(300);
ALTER TABLE ESOCIAL_CONFIGURACAO ALTER COLUMN CERTIFICADO_SENHA TYPE VARCHAR(300);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1994.SQL', 'Senhas dos certificados digitais seladas (colunas maiores)', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
