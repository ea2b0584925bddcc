/* The legal names of clients being included or renamed: the client save
   writes the name here inside its transaction, so two desks including (or
   renaming to) the same name at once take turns, and the second is refused.
   Only a lock: CLIENTE itself may already hold duplicate names from before,
   so it gets no unique key. The column has the collation of
   CLIENTE.RAZAO_SOCIAL, so its key ignores case and accents as the name check
   does. */

CREATE TABLE CLIENTE_RAZAO_SOCIAL (
  RAZAO_SOCIAL VARCHAR(82) NOT NULL,
  CONSTRAINT PK_CLIENTE_RAZAO_SOCIAL PRIMARY KEY (RAZAO_SOCIAL)
);

INSERT INTO SCRIPTS (ARQUIVO, DESCRICAO, DATA_VERSAO, VERSAO, DATA_HORA) VALUES ('ZK99_2190.SQL', 'Clientes: razão social reservada na gravação', '29/12/2026', '10.0', CURRENT_TIMESTAMP);
