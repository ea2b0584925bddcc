/* The generator starts at the highest receipt number issued so far. */
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE N BIGINT;
  DECLARE G BIGINT;
BEGIN
  N = COALESCE((SELECT MAX(NUMERO) FROM NR_RECIBO), 0);
  G = GEN_ID(GEN_NR_RECIBO, 0);
  IF (N > G) THEN
    G = GEN_ID(GEN_NR_RECIBO, N - G);
END^
SET TERM ; ^

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2066.SQL', 'Gerador dos números de recibo a partir dos números emitidos', '28/12/2026', '10.0', CURRENT_TIMESTAMP);
