/* The generator starts at the last ASO number issued by the counter of the general parameters. */
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE N BIGINT;
  DECLARE G BIGINT;
BEGIN
  N = COALESCE((SELECT FIRST 1 NUMERO_ASO FROM PARAMETROS_GERAIS ORDER BY ID_CODIGO), 0);
  G = GEN_ID(GEN_NUMERO_ASO, 0);
  IF (N > G) THEN
    G = GEN_ID(GEN_NUMERO_ASO, N - G);
END^
SET TERM ; ^

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2006.SQL', 'Gerador dos números de ASO a partir do contador dos parâmetros', '27/12/2026', '10.0', CURRENT_TIMESTAMP);
