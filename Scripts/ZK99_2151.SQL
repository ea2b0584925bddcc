/* The procedures' key starts past the procedures already stored (an imported standard table among them). */
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE N INTEGER;
BEGIN
  SELECT COALESCE(MAX(ID_AMB92), 0) FROM AMB92 INTO :N;
  EXECUTE STATEMENT 'ALTER SEQUENCE CODIGO_AMB92 RESTART WITH ' || N;
END^
SET TERM ; ^

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2151.SQL', 'Gerador dos procedimentos da AMB92 apos as chaves existentes', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
