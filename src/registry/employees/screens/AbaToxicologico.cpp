/*
 * Supplies the columns, key field names and form of the toxicological exam list, while AbaEventos
 * holds the grid. abreFormulario turns a grid row into a T::Exame, or starts a new one, and opens
 * TfrmToxicoCad modally with two callbacks, one that checks the exam and one that writes it.
 */
#include "registry/employees/screens/AbaToxicologico.h"

#include "registry/employees/ToxicologicoEmpregado.h"
#include "registry/employees/screens/ToxicoCad.h"

#include <QLabel>

namespace T = ToxicologicoEmpregado;

AbaToxicologico::AbaToxicologico(TDMBase& dm, zk::data::Connection& c, QWidget* parent)
    : AbaEventos(Evento::Toxicologico,
        { { QStringLiteral("Código"), QStringLiteral("ID_CODIGO") },
            { QStringLiteral("Data do Exame"), QStringLiteral("TOXICOLOGICO_DTEXAME") },
            { QStringLiteral("CNPJ Laboratório"), QStringLiteral("TOXICOLOGICO_CNPJLAB") },
            { QStringLiteral("Código do Exame"), QStringLiteral("TOXICOLOGICO_CODSEQEXAME") },
            { QStringLiteral("Nome do Médico"), QStringLiteral("TOXICOLOGICO_NMMED"), true },
            { QStringLiteral("CRM"), QStringLiteral("TOXICOLOGICO_NRCRM") },
            { QStringLiteral("UF"), QStringLiteral("TOXICOLOGICO_UFCRM") } },
        dm, c, parent)
{
    setObjectName(QStringLiteral("AbaToxicologico"));
}

QString AbaToxicologico::semEmpregado() const
{
    return T::kSemEmpregado;
}

void AbaToxicologico::abreFormulario(const QVariantMap& linha, const QVariantMap& cabecalho, bool inclusao)
{
    T::Exame exame = inclusao ? T::Exame {} : T::deLinha(linha);
    // A new exam starts with today's date filled in; an altered one keeps the date from its row.
    if (inclusao)
        exame.data = agora().date();
    // Client, employee and moment are fixed as the form opens, so repeated checks in one session
    // all compare against the same values.
    const int cliente = m_idCliente, empregado = m_idEmpregado;
    const QDateTime momento = agora();
    TfrmToxicoCad f(
        exame,
        [this, cliente, empregado, momento](const T::Exame& e) { T::valida(m_c, e, cliente, empregado, momento); },
        [this, cabecalho](const T::Exame& e) { T::grava(m_c, e, cabecalho); }, this);
    f.setWindowTitle(inclusao ? QStringLiteral("Manutenção do TOXICOLÓGICO - INCLUSÃO")
                              : QStringLiteral("Manutenção do TOXICOLÓGICO - ALTERAÇÃO"));
    f.pEmpregado->setText(pEmpregado->text());
    f.exec();
}
