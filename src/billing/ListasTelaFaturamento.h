#pragma once
// What the billing screen offers in its boxes, read when it is shown: each
// box as (id, name) pairs in the order shown, so the run receives ids, never
// names (names repeat). Also the one write of the screen's opening: the
// selected client's finance e-mail taken from its e-mail when blank.
// Database errors propagate as zk::DbError.

#include "core/Progresso.h"
#include "platform/data/Connection.h"

#include <QList>
#include <QString>

namespace Faturamento {

struct ItemLista {
    int id = 0;
    QString nome;
    QString codigo; // exam code for the exam boxes
};

struct ListasTela {
    QList<ItemLista> profissionais; // MEDICO TIPO "M"/"P", not inactive
    QList<ItemLista> atendentes; // OPERADORES
    QList<ItemLista> representantes; // of the selected company
    QList<ItemLista> clinicas; // RESPONSAVEIS
    QList<ItemLista> convenios; // CONVENIOS
    QList<ItemLista> categorias; // CATEGORIA_EXAME
    QList<ItemLista> complementares; // complementary exam types (code and description)
    QList<ItemLista> holdings;
    QList<ItemLista> financeiros; // MEDICO TIPO "I", not inactive; `codigo` its CARGO_MOSTRAR_FATURA
    QList<ItemLista> bancos; // BANCOS of the selected company by DESCRICAO_BANCO
    int idBancoPadrao = 0; // PARAMETROS_GERAIS.ID_BANCO_PADRAO
    bool fatEspecifico = false; // the installation setting VARIANTE_FAT_ESPECIFICO
    bool cortesiaAplica = false; // billing by agreement or the courtesy variant
    bool faturarExceto = false; // the installation setting VARIANTE_FATURAR_EXCETO
    QString instrucoesFatura; // PARAMETROS_GERAIS.INSTRUCOES_FATURA
};
ListasTela listasDaTela(zk::data::Connection& c, int idEmpresa);
// The active clients of a holding by name.
QList<ItemLista> clientesDaHolding(zk::data::Connection& c, int idHolding);
// A bank's stored logo; empty when it has none.
QByteArray logotipoBanco(zk::data::Connection& c, int idEmpresa, int idBanco);
// The client's cost centres by description.
QList<ItemLista> centrosDeCusto(zk::data::Connection& c, int idCliente);
// The separate entries of the list (ProcessaItensParte's rows as items).
QList<ItemLista> lancamentosParte(zk::data::Connection& c, const zk::Progresso& p = {});

// The per-life fee of a client: whether it bills per life, and the fee.
struct VidaCliente {
    bool porVida = false;
    double valor = 0;
    bool enviaESocial = false;
};
VidaCliente vidaDoCliente(zk::data::Connection& c, int idCliente);

// CLIENTE.EMAIL_FINANCEIRO takes E_MAIL when it is blank, in a transaction;
// a failure is thrown for the screen to report.
void copiaEmailFinanceiro(zk::data::Connection& c, int idCliente);

} // namespace Faturamento
