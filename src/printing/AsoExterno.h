#pragma once
// The run of the ASO printed ahead of the exam for registered employees,
// without its screen: the employees offered (the active employees of the
// selected client, or of every active client of a holding), the run's checks
// in their order, and the exam grid of the selected employees (one row per
// employee and scope exam, the 18 alphabetical exam columns and the listing
// rows with the marks of the due exams). Each employee's group and due exams
// come from that employee's own client's last base year. Reads only; throws
// zk::DbError, and zk::ValidationError for a refused run.

#include "platform/data/Connection.h"
#include "printing/ExamesDevidos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace AsoExterno {

enum class Modo { Cliente, Holding };

struct Empregado {
    int idEmpregado = 0;
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QString nome;
    bool selecionado = true; // every employee starts ticked
};
// Active employees (not dismissed) of active clients: of the client, or of
// every client of the holding; ordered by name.
QVector<Empregado> empregados(zk::data::Connection& c, Modo modo, int idClienteOuHolding);
// "nenhum registro encontrado.", "1 registro encontrado.", "N registros encontrados."
QString textoEncontrados(int quantidade);

struct Pedido {
    Modo modo = Modo::Cliente;
    bool holdingOuClienteVazio = false; // holding mode with an empty holding or client field
    QVector<Empregado> carregados;
    bool calcularProxPeriodico = false;
    QDate dataExame;
    int cidade = 0;
};
// The checks in the run's order; the selected employees (ticked, by name).
QVector<Empregado> valida(const Pedido& p);

inline constexpr int kColunasGrade = 18;

struct LinhaExame {
    int idEmpregado = 0, idCliente = 0, idSetor = 0, idFuncao = 0, idEscopo = 0;
    QString idExame, razaoSocial, cnpj, nome, descExame, descFuncao, descSetor;
};
struct LinhaListagem {
    int idEmpregado = 0;
    QString razaoSocial, cnpj, nome, descFuncao, descSetor;
    std::array<bool, kColunasGrade> marcas {}; // due exam of that column
};
struct Grade {
    QVector<LinhaExame> exames; // every scope exam of each employee's group
    QStringList colunas; // up to 18 exam descriptions, alphabetical (case ignored)
    QVector<LinhaListagem> listagem; // client mode: by client, name; holding mode: by name
};
// An employee outside the scope gets no rows. The marks compare exam codes.
Grade grade(zk::data::Connection& c, int idEmpresa, const QVector<Empregado>& selecionados,
    const ExamesDevidos::Opcoes& o, const ExamesDevidos::Parametros& p, Modo modo);

} // namespace AsoExterno
