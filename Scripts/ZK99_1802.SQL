/* The own company's row: a new database had none, so the company registry
   could never be altered and reports had no clinic. Company 1 is inserted
   empty, to be filled on "Cadastro de Empresa", only where the table has no
   row; the key generator is moved past it. */
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE PROXIMO BIGINT;
BEGIN
  IF (NOT EXISTS(SELECT 1 FROM CLINICA)) THEN
  BEGIN
    INSERT INTO CLINICA (ID_EMPRESA) VALUES (1);
    IF (GEN_ID(CODIGO_EMPRESA, 0) < 1) THEN
      PROXIMO = GEN_ID(CODIGO_EMPRESA, 1 - GEN_ID(CODIGO_EMPRESA, 0));
  END
END^
SET TERM ; ^

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_1802.SQL', 'Linha da empresa propria (CLINICA) onde faltar', '21/12/2026', '10.0', CURRENT_TIMESTAMP);
