/*
 * Turns the exams held by an open record into display rows with prices and totals, and answers the
 * yes/no questions the editor asks about them. The grid starts from the exams in memory, so
 * unsaved ones appear too, and the database adds the exam type data, names and prices. Removing
 * duplicates goes the other way: it reads and deletes stored rows and leaves the open record as it
 * is. The remaining checks look only at the open record and the installation's settings.
 */
#include "medical_record/ExamesFicha.h"

#include "core/GeralLookups.h"
#include "core/GeralPrecos.h"
#include "core/Sessao.h"
#include "core/Variantes.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace ExamesFicha {

namespace {
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

// Works by exclusion after trimming, and the comparison is case-sensitive: " N " is done, while
// "n" or an empty text is still pending.
bool pendente(const QString& resultado)
{
    static const QStringList feitos
        = { QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("T") };
    return !feitos.contains(resultado.trimmed());
}

// Settles the table-27 display once for the whole grid, keeps one exam per code, prices each row
// while adding up the totals, and sorts by description at the end. Without a selected client
// (idClienteSel zero or less) the employee's own client is used.
Grade SelecionaExamesCoplementaresEPadrao(
    const Sessao& s, int idClienteSel, const QString& clienteAvulso, const OpenRecord& f)
{
    auto& c = s.conexao();
    Grade g;
    bool tabela27 = false;
    // With MOSTRAR_EXAMES_TAB27_POR_CLI above zero the client's own flag decides and the general
    // one is not consulted.
    if (f.gerais.MOSTRAR_EXAMES_TAB27_POR_CLI() > 0)
        tabela27
            = Sql::value(c, QStringLiteral("SELECT ASO_MOSTRAR_EXAMES_TABELA27 FROM CLIENTE WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), idClienteSel > 0 ? idClienteSel : f.empregado.idCliente } })
                  .toInt()
            > 0;
    else
        tabela27 = f.gerais.ASO_MOSTRAR_EXAMES_TABELA27() > 0;
    // A copy is sorted, so the record keeps its own order. The sort is stable: exams marked on the
    // same date stay in the order held, and an exam without a date comes first.
    QVector<OpenRecord::Exame> exames = f.exames;
    std::stable_sort(exames.begin(), exames.end(),
        [](const OpenRecord::Exame& a, const OpenRecord::Exame& b) { return a.dataMarcacao < b.dataMarcacao; });
    QStringList vistos;
    const int clienteSel = idClienteSel > 0 ? idClienteSel : f.empregado.idCliente;
    for (const OpenRecord::Exame& e : exames) {
        // A repeated code is dropped before pricing and counting. With "AUD" marked on day 3 with
        // "N" and on day 8 without result, only day 3 is shown and charged, and nothing is
        // pending.
        if (vistos.contains(e.codigo))
            continue;
        vistos << e.codigo;
        Linha l;
        l.mostrarExamesTabela27 = tabela27;
        l.codigo = e.codigo;
        // The selected company's own exam type wins; another company's row with the same code
        // serves only when it has none.
        const auto tipo = Sql::rows(c,
            QStringLiteral("SELECT FIRST 1 CODIGO_ESOCIAL_TABELA_27, NAO_GERAR_EVENTO_ESOCIAL, ID_CONVENIO, "
                           "GENERICO_LABORATORIAL FROM TIPO_EXAME WHERE CODIGO = :X ORDER BY CASE WHEN ID_EMPRESA = "
                           ":EMP THEN 0 ELSE 1 END"),
            { { QStringLiteral("X"), e.codigo }, { QStringLiteral("EMP"), s.IdEmpresaSel } });
        if (!tipo.empty()) {
            l.codigoTabela27 = txt(tipo.front().value(0));
            l.naoEnviareSocial = tipo.front().value(1).toInt() >= 1;
            l.nomeConvenio
                = Geral::RetornaRazaoConvenio(c, s.IdEmpresaSel, tipo.front().value(2).toInt()).texto().trimmed();
            l.categoria
                = tipo.front().value(3).toInt() == 1 ? QStringLiteral("LABORATORIAL") : QStringLiteral("GENERICO");
        } else
            l.categoria = QStringLiteral("GENERICO");
        l.descricao = Geral::RetornaDescExameCompl(c, s.IdEmpresaSel, e.codigo);
        l.resultado = e.resultado;
        l.descResultado = TiposFicha::textoResultado(e.resultado);
        if (e.resultado == QLatin1String("E"))
            l.resultadoExterno
                = e.resultadoExterno == QLatin1String("A") ? QStringLiteral("Alterado") : QStringLiteral("Normal");
        l.valoresEncontrados = e.resultadoValores;
        l.dataSolicitacao = e.dataMarcacao;
        l.dataResultado = e.dataResultado;
        l.padrao = e.padrao;
        l.valorReal = Geral::Retorna_Valor_Exame_Complementar(
            s, clienteAvulso, f.empregado.codigo, clienteSel, f.idFicha(), e.codigo);
        // These rows still show their price but stay out of the total. Prices of 30 with "N", 50
        // with "E" and 20 pending give complementar = 50.
        if (e.resultado != QLatin1String("D") && e.resultado != QLatin1String("E") && e.resultado != QLatin1String("T"))
            g.complementar += l.valorReal;
        if (pendente(e.resultado))
            ++g.pendentes;
        g.linhas << l;
    }
    // Locale-aware comparison places accented descriptions where a reader expects them. The
    // summary below follows this order.
    std::stable_sort(g.linhas.begin(), g.linhas.end(),
        [](const Linha& a, const Linha& b) { return a.descricao.localeAwareCompare(b.descricao) < 0; });
    g.clinico = Moeda::fromDouble(f.valor(QStringLiteral("VALOR_EXAME_CLINICO")).toDouble());
    g.vazia = g.linhas.isEmpty();
    if (g.vazia)
        g.resumo = QStringLiteral("AUSÊNCIA DE EXAMES COMPLEMENTARES");
    else {
        QStringList d;
        for (const Linha& l : g.linhas)
            d << l.descricao;
        g.resumo = d.join(QStringLiteral(", "));
    }
    return g;
}

// Presence on the record is the whole test; no date is compared. A blank code gives false.
bool ExisteAudiometria6Meses(const OpenRecord& f, const QString& codigo)
{
    return !codigo.trimmed().isEmpty() && f.temExame(codigo.trimmed());
}

// Returns true whenever there are two or more rows, even if all have a result date and none is
// deleted. Rows of days 1 and 9 without result and day 5 with one leave only day 5; if none has a
// result, day 1 stays.
bool DeletaExameDuplicado(zk::data::Connection& c, int idFicha, const QString& codigo)
{
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT DATA_MARCACAO, DATA_RESULTADO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND "
                       "ID_EXAME = :X ORDER BY DATA_MARCACAO"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigo } });
    if (linhas.size() < 2)
        return false;
    // The rows that stay: every one with a result date, or the first when none has one.
    QVector<QVariant> apagar;
    // Needs a pass of its own: a result on a later row decides whether the first pending row may
    // stay.
    bool algumComResultado = false;
    for (const QSqlRecord& r : linhas)
        algumComResultado = algumComResultado || !r.value(1).isNull();
    bool primeiroMantido = false;
    for (const QSqlRecord& r : linhas) {
        if (!r.value(1).isNull())
            continue;
        if (!algumComResultado && !primeiroMantido) {
            primeiroMantido = true;
            continue;
        }
        // The marking date is kept as read, so the delete compares with exactly the stored value,
        // time included.
        apagar << r.value(0);
    }
    zk::data::Transaction t(c);
    for (const QVariant& d : apagar)
        Sql::exec(c,
            QStringLiteral("DELETE FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F AND ID_EXAME = :X AND "
                           "DATA_MARCACAO = :D"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), codigo }, { QStringLiteral("D"), d } });
    t.commit();
    return true;
}

// The variant is not tested here, unlike in LancaExameEspecifico_Total. One missing code is enough
// for false.
bool examesDeAltura(const OpenRecord& f)
{
    for (const char* x : { "AUD", "ECG", "EEG", "A05" })
        if (!f.temExame(QString::fromLatin1(x)))
            return false;
    return true;
}

// All four conditions must hold before the record is touched. The exam is marked on the record's
// own exam date, and the answer is the one incluiExame gives.
bool LancaExameEspecifico_Total(OpenRecord& f)
{
    if (!Variantes::instalacao().ativa(V::H) || f.empregado.sexo != QLatin1String("F")
        || f.tipo() != TiposFicha::kDemissional
        || !InstalacaoFicha::ClientesExameBetaHCG().contains(f.empregado.idCliente))
        return false;
    return f.incluiExame(QStringLiteral("BHC"), f.dataExame(), QStringLiteral("N"));
}

} // namespace ExamesFicha
