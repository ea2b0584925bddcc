/*
 * Prices, checks, saves, loads and deletes a patient's health-plan attendances. A save validates
 * first, then writes the audit row, the attendance, its exams and the price memory in one
 * transaction. That memory is what preco() reads for agreements not priced by CH, so a price saved
 * today is the one proposed next time. For an alteration, the caller takes the results of
 * examesGravados, carregado and carrega beforehand and hands them to salva, which uses them to
 * detect changes made meanwhile and to fill the audit's "before" side.
 */
#include "contracts/Atendimentos.h"

#include "contracts/Convenios.h"
#include "core/Moeda.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Atendimentos {

namespace {

// Answers the agreement's type and, on request, its CH value. An unknown agreement gives 0 and
// leaves `*vlrCH` untouched, so the caller must initialise it.
int tipoConvenio(zk::data::Connection& c, int idConvenio, double* vlrCH = nullptr)
{
    const auto r = Sql::rows(c, QStringLiteral("SELECT TIPO_REAL_CH, VLR_CH FROM CONVENIOS WHERE ID_CONVENIO = :C"),
        { { QStringLiteral("C"), idConvenio } });
    if (r.empty())
        return 0;
    if (vlrCH)
        *vlrCH = r.front().value(1).toDouble();
    return r.front().value(0).toInt();
}

// The audit's text form of a date: 5 March 2024 becomes "05/03/24", and an invalid date becomes
// empty text.
QString curta(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

// Reduces the exams to code and description pairs for the audit, in list order. Prices and
// physicians are not carried over.
QList<QPair<QString, QString>> lista(const QList<Exame>& exames)
{
    QList<QPair<QString, QString>> l;
    for (const Exame& e : exames)
        l.append({ e.codigo, e.descricao });
    return l;
}

// The whole text must be an integer above zero. " 3 " passes; "0", "3,5", "3a" and a null value
// fail.
bool positivo(const QVariant& v)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok && n > 0;
}

// Does not return. The checks in valida rely on this: each one may assume that those before it
// passed.
void recusa(const QString& texto, const char* campo)
{
    throw zk::ValidationError(texto, QString::fromLatin1(campo));
}

// Fills the audit's current side. `tipo` is 1 for an inclusion, 2 for an alteration and 3 for a
// deletion. The patient's name, mother and birth date are read from the database, since the
// attendance carries only the id. Callers run it before their first write, so an unregistered
// patient stops the operation early.
Geral2::TParamGravaAcesso auditoria(zk::data::Connection& c, const Atendimento& a, int tipo, int idOperador)
{
    Geral2::TParamGravaAcesso p;
    // The audit's numbers are unsigned: without the floor at 0, an id of -1 would turn into
    // 4294967295.
    p.IdOperador = quint32(qMax(0, idOperador));
    p.IdModulo = kModulo;
    p.IdTipoAcesso = quint32(tipo);
    p.DADOS_IdConvenio = quint32(qMax(0, a.idConvenio));
    p.DADOS_IdPaciente = quint32(qMax(0, a.idPaciente));
    const auto pac = Sql::rows(c,
        QStringLiteral("SELECT NOME_PACIENTE, MAE, DATA_NASCIMENTO FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :P"),
        { { QStringLiteral("P"), a.idPaciente } });
    if (pac.empty())
        throw zk::Error(QStringLiteral("Paciente não cadastrado."));
    p.DADOS_NomePaciente = pac.front().value(0).toString().trimmed();
    p.DADOS_MaePaciente = pac.front().value(1).toString().trimmed();
    p.DADOS_DtNascPaciente = pac.front().value(2).isNull() ? QString() : curta(pac.front().value(2).toDate());
    p.DADOS_DtRealizacao = curta(a.data);
    p.DADOS_NrGuia = a.nrGuia.toString().trimmed();
    p.DADOS_QtdExames = quint32(qMax(0, a.qtdExames.toInt()));
    return p;
}

} // namespace

QString avisoSemPreco()
{
    return QStringLiteral("Exame não lançado na tabela do convênio em referência.\nFavor alimentar o valor");
}

Preco preco(zk::data::Connection& c, int idConvenio, int idExame, double quantidadeCH)
{
    Preco p;
    double vlrCH = 0;
    // Under CH the price is computed and the memory is not consulted: a CH value of 0.30 and a
    // count of 100 give 30.00.
    if (tipoConvenio(c, idConvenio, &vlrCH) == Convenios::kCH) {
        p.porCH = true;
        p.valor = vlrCH * quantidadeCH;
        return p;
    }
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT VALOR FROM TABELAS_EXAMES_AMB92 WHERE ID_CONVENIO = :C AND CODIGO_EXAME = :E"),
        { { QStringLiteral("C"), idConvenio }, { QStringLiteral("E"), idExame } });
    // No row and a null price both leave `valor` empty, which differs from a price of 0: empty
    // means that nobody has given one yet.
    if (!r.empty() && !r.front().value(0).isNull())
        p.valor = r.front().value(0).toDouble();
    return p;
}

ExameNovo exameDoProcedimento(zk::data::Connection& c, int idConvenio, int idExame, double quantidadeCH)
{
    ExameNovo n;
    const auto r = Sql::rows(c, QStringLiteral("SELECT CODIGO, PROCEDIMENTO, ID_MEDICO FROM AMB92 WHERE ID_AMB92 = :A"),
        { { QStringLiteral("A"), idExame } });
    // The id is set before the lookup result is tested, so a procedure not found still yields an
    // exam, with blank code and description and physician 0. Such an exam, like one whose
    // procedure has no physician configured, is refused by valida until a physician is chosen.
    n.exame.idExame = idExame;
    if (!r.empty()) {
        n.exame.codigo = r.front().value(0).toString().trimmed();
        n.exame.descricao = r.front().value(1).toString().trimmed();
        n.exame.idMedico = r.front().value(2).toInt();
    }
    const Preco p = preco(c, idConvenio, idExame, quantidadeCH);
    n.porCH = p.porCH;
    n.exame.valor = p.valor;
    return n;
}

QString avisoSemConvenio()
{
    return QStringLiteral("Convenio inexistente.");
}

QString avisoDataInvalida()
{
    return QStringLiteral("Data da realizaçào inexistente ou inválida");
}

QString avisoSemQtdExames()
{
    return QStringLiteral("Qtd. de Exames na guia de convênios não iformado.");
}

// The first failing check throws, so the order decides which message the user sees. Only the
// agreement's type is read from the database; everything else comes from the arguments.
void valida(zk::data::Connection& c, const Atendimento& a, const QDate& lancamento, bool podeRetroagir)
{
    if (a.idConvenio <= 0)
        recusa(avisoSemConvenio(), "ID_CONVENIO");
    if (!a.data.isValid())
        recusa(avisoDataInvalida(), "DATA_MOVIMENTO");
    // The launch day itself is accepted: for a launch on 10/05, 09/05 needs the right and 10/05
    // does not. An invalid `lancamento` skips the check.
    if (lancamento.isValid() && a.data < lancamento && !podeRetroagir)
        recusa(QStringLiteral("Você não tem autorização para cadastrar um atendimento\ncom data inferior a do "
                              "lançamento:%1")
                   .arg(lancamento.toString(QStringLiteral("dd/MM/yyyy"))),
            "DATA_MOVIMENTO");
    if (!positivo(a.qtdExames))
        recusa(avisoSemQtdExames(), "QTD_EXAMES");
    // This conversion needs no test of its own, because positivo() has already accepted the same
    // trimmed text.
    const int qtd = a.qtdExames.toString().trimmed().toInt();
    if (qtd != a.exames.size())
        recusa(QStringLiteral("Qtd. de Exames na guia diferente da qtd. de exames lançados.\nQtd. de Exames na guia: "
                              "%1\nQtd. de Exames Lançados: %2")
                   .arg(qtd)
                   .arg(a.exames.size()),
            "QTD_EXAMES");
    if (a.faturar != 1 && a.faturar != 2)
        recusa(QStringLiteral("Favor informar o Tipo de Faturamento"), "FATURAR");
    // Only agreements in Real need a price above zero on each exam. Under other types an exam may
    // be saved with no price, and salva then stores null.
    if (tipoConvenio(c, a.idConvenio) == Convenios::kReal)
        for (const Exame& e : a.exames)
            if (!e.valor || *e.valor <= 0)
                recusa(
                    QStringLiteral("O convênio em referência está configurado para moeda em Real.\nDessa forma, "
                                   "foram detectados exames com valores zerados ou inválidos.\nCorrija o problema "
                                   "lançando valor corretos nos exames ou reconfigurando\no convênio em referência."),
                    "VALOR_REAL");
    for (const Exame& e : a.exames)
        if (e.idMedico <= 0)
            recusa(QStringLiteral("Existem lançamentos sem a identificação do médico.\nFavor informar o médico "
                                  "solicitante."),
                "ID_MEDICO");
}

int salva(zk::data::Connection& c, const Atendimento& a, bool incluindo, const Anterior& anterior, int idOperador,
    const QDate& lancamento, bool podeRetroagir, const QVariantMap& carregado)
{
    valida(c, a, lancamento, podeRetroagir);
    // Opened after the checks, so a refused attendance starts no transaction. From here on the
    // writes take effect together at commit(), and an exception on the way leaves before reaching
    // it.
    zk::data::Transaction t(c);
    Atendimento at = a;
    // The id is needed before the key, the audit and the exam rows are built. Generator numbers
    // are not given back when a transaction fails, so gaps in the ids are normal.
    if (incluindo)
        at.idMovimentacao = int(Sql::nextId(c, QStringLiteral("CODIGO_CONVENIO_MOVIMENTO")));
    // The agreement is part of the key. The UPDATE below searches by it and does not set it, so an
    // alteration cannot move an attendance to another agreement.
    const QVariantMap chave { { QStringLiteral("ID_PACIENTE"), at.idPaciente },
        { QStringLiteral("ID_CONVENIO"), at.idConvenio }, { QStringLiteral("ID_MOVIMENTACAO"), at.idMovimentacao } };
    // These are the columns the save writes and also the ones carregado() reads. A column added to
    // the INSERT and UPDATE belongs in this list and in that query as well, or another desk's
    // change to it would go unnoticed.
    const QStringList colunas { QStringLiteral("DATA_MOVIMENTO"), QStringLiteral("NR_GUIA"),
        QStringLiteral("QTD_EXAMES"), QStringLiteral("FATURAR"), QStringLiteral("ID_ATENDENTE"),
        QStringLiteral("HORA_ATENDIMENTO") };
    if (!incluindo) {
        zk::data::requireUnchanged(c, QStringLiteral("CONVENIOS_MOVIMENTACAO"), chave, carregado, colunas);
        // The attendance's row is locked now: the exams are rewritten from
        // the screen's list, so they must be the ones it loaded.
        zk::data::requireListUnchanged(c, anterior.gravados);
    }
    Geral2::TParamGravaAcesso p = auditoria(c, at, incluindo ? 1 : 2, idOperador);
    // The "before" fields are filled only for an alteration; an inclusion leaves them at their
    // defaults.
    if (!incluindo) {
        p.DADOSANT_NomePaciente = anterior.nomePaciente;
        p.DADOSANT_IdConvenio = quint32(qMax(0, anterior.idConvenio));
        p.DADOSANT_DtRealizacao = curta(anterior.data);
        p.DADOSANT_NrGuia = anterior.nrGuia.toString().trimmed();
        p.DADOSANT_QtdExames = quint32(qMax(0, anterior.qtdExames.toInt()));
    }
    // The new list goes first, then the previous one. Swapping them would reverse what the audit
    // reports as before and after.
    const Geral2::ExamesAtendimento exames { lista(at.exames), lista(anterior.exames) };
    Geral2::GravaAcessoOperador(c, p, &exames);

    // An invalid QTime makes the timestamp midnight of the given date. A blank guide number is
    // stored as null, so it stays distinct from a guide numbered 0.
    Params v { { QStringLiteral("P"), at.idPaciente }, { QStringLiteral("C"), at.idConvenio },
        { QStringLiteral("M"), at.idMovimentacao }, { QStringLiteral("D"), QDateTime(at.data, QTime()) },
        { QStringLiteral("G"), at.nrGuia.toString().trimmed().isEmpty() ? QVariant() : QVariant(at.nrGuia.toInt()) },
        { QStringLiteral("Q"), at.qtdExames.toInt() }, { QStringLiteral("F"), at.faturar },
        { QStringLiteral("A"), idOperador }, { QStringLiteral("H"), at.hora } };
    // An alteration must touch exactly one row. If it touches none, the exception comes before the
    // exams are deleted and reinserted.
    if (incluindo)
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS_MOVIMENTACAO (ID_PACIENTE, ID_CONVENIO, ID_MOVIMENTACAO, "
                           "DATA_MOVIMENTO, NR_GUIA, QTD_EXAMES, FATURAR, ID_ATENDENTE, HORA_ATENDIMENTO) VALUES (:P, "
                           ":C, :M, :D, :G, :Q, :F, :A, :H)"),
            v);
    else if (Sql::execAffected(c,
                 QStringLiteral("UPDATE CONVENIOS_MOVIMENTACAO SET DATA_MOVIMENTO = :D, NR_GUIA = :G, QTD_EXAMES = :Q, "
                                "FATURAR = :F, ID_ATENDENTE = :A, HORA_ATENDIMENTO = :H WHERE ID_PACIENTE = :P AND "
                                "ID_CONVENIO = :C AND ID_MOVIMENTACAO = :M"),
                 v)
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));

    // Both tables use the same three values, but the exam table calls the attendance number
    // ID_MOVIMENTO, not ID_MOVIMENTACAO.
    const Params k { { QStringLiteral("P"), at.idPaciente }, { QStringLiteral("C"), at.idConvenio },
        { QStringLiteral("M"), at.idMovimentacao } };
    // Deleting all the exams and inserting the list again covers added, removed, changed and
    // reordered items in one way. For a new attendance there is normally nothing to delete.
    Sql::exec(c,
        QStringLiteral(
            "DELETE FROM CONVENIOS_MOV_EXAMES WHERE ID_PACIENTE = :P AND ID_CONVENIO = :C AND ID_MOVIMENTO = :M"),
        k);
    for (const Exame& e : at.exames) {
        // Each item takes its own number from the generator: unique within
        // the attendance and across the table.
        const QVariant valor = e.valor ? QVariant(Moeda::fromDouble(*e.valor).toDouble()) : QVariant();
        Params x = k;
        x.insert(QStringLiteral("E"), e.idExame);
        // Numbers are drawn in list order, and carrega sorts by them, which is how the order on
        // the screen survives a save.
        x.insert(QStringLiteral("I"), Sql::nextId(c, QStringLiteral("CODIGO_CONVENIO_EXAME")));
        x.insert(QStringLiteral("MED"), e.idMedico);
        x.insert(QStringLiteral("V"), valor);
        Sql::exec(c,
            QStringLiteral("INSERT INTO CONVENIOS_MOV_EXAMES (ID_CONVENIO, ID_PACIENTE, ID_MOVIMENTO, ID_EXAME, "
                           "VALOR_REAL, ID_MEDICO, ID_CODIGO) VALUES (:C, :P, :M, :E, :V, :MED, :I)"),
            x);
        const Params m { { QStringLiteral("C"), at.idConvenio }, { QStringLiteral("E"), e.idExame },
            { QStringLiteral("V"), valor } };
        // One remembered price per agreement and procedure. If a procedure appears twice in the
        // list, at 50 and then at 60, the memory ends at 60. A null price overwrites the
        // remembered one, and preco() then reports none.
        Sql::exec(c,
            QStringLiteral("UPDATE OR INSERT INTO TABELAS_EXAMES_AMB92 (ID_CONVENIO, CODIGO_EXAME, VALOR) VALUES (:C, "
                           ":E, :V) MATCHING (ID_CONVENIO, CODIGO_EXAME)"),
            m);
    }
    t.commit();
    return at.idMovimentacao;
}

void elimina(zk::data::Connection& c, const Atendimento& a, int idOperador, bool direito)
{
    // The right is tested before the transaction opens, so a refusal reads and writes nothing.
    if (!direito)
        throw zk::ValidationError(QStringLiteral("Acesso Negado. Rotina não autorizada."));
    zk::data::Transaction t(c);
    // Only the three ids of `a` are used. The audit describes the attendance as stored, not as
    // shown on the screen, so it must be read before the deletes. A row already gone makes carrega
    // throw.
    const Atendimento guardado = carrega(c, a.idPaciente, a.idConvenio, a.idMovimentacao);
    Geral2::TParamGravaAcesso p = auditoria(c, guardado, 3, idOperador);
    // The stored exams fill both sides of the pair, as a deletion has no new list.
    const Geral2::ExamesAtendimento exames { lista(guardado.exames), lista(guardado.exames) };
    Geral2::GravaAcessoOperador(c, p, &exames);
    const Params k { { QStringLiteral("P"), a.idPaciente }, { QStringLiteral("C"), a.idConvenio },
        { QStringLiteral("M"), a.idMovimentacao } };
    // Exams go before their attendance, so no exam row is left for a moment without its parent.
    Sql::exec(c,
        QStringLiteral(
            "DELETE FROM CONVENIOS_MOV_EXAMES WHERE ID_PACIENTE = :P AND ID_CONVENIO = :C AND ID_MOVIMENTO = :M"),
        k);
    Sql::exec(c,
        QStringLiteral("DELETE FROM CONVENIOS_MOVIMENTACAO WHERE ID_PACIENTE = :P AND ID_CONVENIO = :C AND "
                       "ID_MOVIMENTACAO = :M"),
        k);
    t.commit();
}

// Throws when the attendance no longer exists, unlike carregado, which answers with an empty map.
Atendimento carrega(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao)
{
    const Params k { { QStringLiteral("P"), idPaciente }, { QStringLiteral("C"), idConvenio },
        { QStringLiteral("M"), idMovimentacao } };
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT DATA_MOVIMENTO, NR_GUIA, QTD_EXAMES, FATURAR, HORA_ATENDIMENTO FROM "
                       "CONVENIOS_MOVIMENTACAO WHERE ID_PACIENTE = :P AND ID_CONVENIO = :C AND ID_MOVIMENTACAO = :M"),
        k);
    if (r.empty())
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    Atendimento a;
    a.idPaciente = idPaciente;
    a.idConvenio = idConvenio;
    a.idMovimentacao = idMovimentacao;
    a.data = r.front().value(0).toDateTime().date();
    // The guide number and quantity stay as variants, so a null in the database can still be told
    // from 0.
    a.nrGuia = r.front().value(1);
    a.qtdExames = r.front().value(2);
    a.faturar = r.front().value(3).toInt();
    a.hora = r.front().value(4).toString();
    // The left join keeps an exam whose procedure is no longer in AMB92; it comes with blank code
    // and description. An inner join would drop it from the list, and the next save would then
    // delete it.
    for (const QSqlRecord& e : Sql::rows(c,
             QStringLiteral("SELECT X.ID_EXAME, A.CODIGO, A.PROCEDIMENTO, X.VALOR_REAL, X.ID_MEDICO FROM "
                            "CONVENIOS_MOV_EXAMES X LEFT JOIN AMB92 A ON A.ID_AMB92 = X.ID_EXAME WHERE X.ID_PACIENTE = "
                            ":P AND X.ID_CONVENIO = :C AND X.ID_MOVIMENTO = :M ORDER BY X.ID_CODIGO"),
             k))
        a.exames.append({ e.value(0).toInt(), e.value(1).toString().trimmed(), e.value(2).toString().trimmed(),
            e.value(3).isNull() ? std::nullopt : std::optional<double>(e.value(3).toDouble()), e.value(4).toInt() });
    return a;
}

QVariantMap carregado(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT DATA_MOVIMENTO, NR_GUIA, QTD_EXAMES, FATURAR, ID_ATENDENTE, HORA_ATENDIMENTO FROM "
                       "CONVENIOS_MOVIMENTACAO WHERE ID_PACIENTE = :P AND ID_CONVENIO = :C AND ID_MOVIMENTACAO = :M"),
        { { QStringLiteral("P"), idPaciente }, { QStringLiteral("C"), idConvenio },
            { QStringLiteral("M"), idMovimentacao } });
    QVariantMap m;
    if (r.empty())
        return m;
    // Keyed by the database's field names, which must match the names in the `colunas` list of
    // salva.
    for (int i = 0; i < r.front().count(); ++i)
        m.insert(r.front().fieldName(i), r.front().value(i));
    return m;
}

// ID_CODIGO is among the columns compared. As each save gives the exams new numbers, a save at
// another desk shows up even when its exams, prices and physicians are the same.
zk::data::LoadedList examesGravados(zk::data::Connection& c, int idPaciente, int idConvenio, int idMovimentacao)
{
    return zk::data::loadList(c, QStringLiteral("CONVENIOS_MOV_EXAMES"),
        { { QStringLiteral("ID_PACIENTE"), idPaciente }, { QStringLiteral("ID_CONVENIO"), idConvenio },
            { QStringLiteral("ID_MOVIMENTO"), idMovimentacao } },
        { QStringLiteral("ID_CODIGO"), QStringLiteral("ID_EXAME"), QStringLiteral("VALOR_REAL"),
            QStringLiteral("ID_MEDICO") });
}

// An attendance whose agreement is missing is still listed, with a blank name. Those on the same
// date follow the order of their ids.
QList<Linha> doPaciente(zk::data::Connection& c, int idPaciente)
{
    QList<Linha> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT M.ID_CONVENIO, C.RAZAO_SOCIAL, M.ID_MOVIMENTACAO, M.DATA_MOVIMENTO, M.NR_GUIA, "
                            "M.QTD_EXAMES FROM CONVENIOS_MOVIMENTACAO M LEFT JOIN CONVENIOS C ON C.ID_CONVENIO = "
                            "M.ID_CONVENIO WHERE M.ID_PACIENTE = :P ORDER BY M.DATA_MOVIMENTO, M.ID_MOVIMENTACAO"),
             { { QStringLiteral("P"), idPaciente } }))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt(),
            r.value(3).toDateTime().date(), r.value(4), r.value(5) });
    return l;
}

// The id breaks ties between equal names, so the order is stable. Any type other than CH gives
// `porCH` false.
QList<OpcaoConvenio> convenios(zk::data::Connection& c)
{
    QList<OpcaoConvenio> l;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT ID_CONVENIO, RAZAO_SOCIAL, TIPO_REAL_CH FROM CONVENIOS ORDER BY RAZAO_SOCIAL, "
                            "ID_CONVENIO"),
             {}))
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt() == Convenios::kCH });
    return l;
}

QString cabecalho(zk::data::Connection& c, int idPaciente)
{
    const auto r
        = Sql::rows(c, QStringLiteral("SELECT NR_PASTA, NOME_PACIENTE FROM CONVENIOS_PACIENTE WHERE ID_PACIENTE = :P"),
            { { QStringLiteral("P"), idPaciente } });
    if (r.empty())
        return {};
    // The folder number is padded to five digits, 345 giving "00345", and a longer one is not cut.
    // The name is put in last, so a percent sign in it is not taken for a placeholder.
    return QStringLiteral("Nr.Pasta: %1  Paciente: %2")
        .arg(r.front().value(0).toInt(), 5, 10, QLatin1Char('0'))
        .arg(r.front().value(1).toString().trimmed());
}

} // namespace Atendimentos
