/* Masked CNPJ/CPF of the clients, read by client lists. The characters are
   copied as they are, so alphanumeric CNPJs get the same mask as numeric ones;
   a value holding "/" or of any other length is kept as stored. */

SET TERM ^ ;

CREATE FUNCTION CNPJ_CPF_MASCARA (VALOR VARCHAR(18))
RETURNS VARCHAR(18)
AS
  DECLARE V VARCHAR(18);
BEGIN
  IF (VALOR IS NULL) THEN
    RETURN NULL;
  IF (POSITION('/' IN VALOR) > 0) THEN
    RETURN VALOR;
  V = TRIM(VALOR);
  IF (CHAR_LENGTH(V) = 11) THEN
    RETURN SUBSTRING(V FROM 1 FOR 3) || '.' || SUBSTRING(V FROM 4 FOR 3) || '.' ||
           SUBSTRING(V FROM 7 FOR 3) || '-' || SUBSTRING(V FROM 10 FOR 2);
  IF (CHAR_LENGTH(V) = 14) THEN
    RETURN SUBSTRING(V FROM 1 FOR 2) || '.' || SUBSTRING(V FROM 3 FOR 3) || '.' ||
           SUBSTRING(V FROM 6 FOR 3) || '/' || SUBSTRING(V FROM 9 FOR 4) || '-' ||
           SUBSTRING(V FROM 13 FOR 2);
  RETURN VALOR;
END^

/* Run at start-up: brings every client's masked number in step. Created or
   replaced, so an earlier placeholder of the same name gives way to it. */
CREATE OR ALTER PROCEDURE CNPJ_FORMATADO
AS
BEGIN
  UPDATE CLIENTE
     SET CNPJ_CPF_FORMATADO = CNPJ_CPF_MASCARA(CNPJ_CPF)
   WHERE CNPJ_CPF_FORMATADO IS DISTINCT FROM CNPJ_CPF_MASCARA(CNPJ_CPF);
END^

/* Keeps the masked number in step on every write, so no screen has to. */
CREATE TRIGGER CLIENTE_CNPJ_FORMATADO FOR CLIENTE
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  NEW.CNPJ_CPF_FORMATADO = CNPJ_CPF_MASCARA(NEW.CNPJ_CPF);
END^

SET TERM ; ^

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_0302.SQL', 'Procedimento CNPJ_FORMATADO e máscara do CNPJ/CPF do cliente', '21/12/2026', '10.0', CURRENT_TIMESTAMP);
