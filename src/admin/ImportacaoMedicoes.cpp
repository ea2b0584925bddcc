/*
 * Imports employees from a narrower sheet, leaning on ImportacaoEmpregados for opening the file,
 * converting dates and writing rows. lePlanilha passes the sheet to verifica, which fits each row
 * to Colunas cells and marks those that passa rejects; importa later takes that grid and inserts
 * or updates employees by exact name. The column order is the one of the other import, cut short.
 * There is no choice of fields here, and importa itself stops at a marked cell.
 */
#include "admin/ImportacaoMedicoes.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/SetorFuncaoPorDescricao.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

namespace ImportacaoMedicoes {

namespace Sql = zk::data::Sql;
using zk::data::Connection;

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// One marker serves every kind of failure; which cell it was is told by the status text and
// marcadas.
const QString Invalida = QString::fromUtf8("INVÁLIDA");

// Checks one cell of a data row; false when it fails. The sex is replaced
// by its upper-cased first letter.
bool passa(int coluna, QString& celula)
{
    const QString lido = celula;
    switch (coluna) {
    case 0:
    case 1:
    case 2:
        return !lido.isEmpty();
    case 3:
        return Geral::DataValida(lido);
    case 4:
        // Only the first letter counts, so "masculino" is accepted and the grid then holds "M".
        celula = lido.left(1).toUpper();
        return celula == u"M" || celula == u"F";
    case 7:
        return Geral::ChecaEstado(lido.left(2));
    case 8:
        return lido.isEmpty() || Geral::DataValida(lido);
    // Punctuation is dropped just for the check; the grid keeps the cell as typed and importa
    // strips it again when writing.
    case 9:
        return lido.isEmpty() || Geral::CPF(Geral::soNumeros(lido));
    // The RG and its issuing body, columns 5 and 6, have no rule and pass with any content.
    default:
        return true;
    }
}

} // namespace

QStringList titulosGrade()
{
    // Taking the leading titles keeps the column numbers the same in both imports, which passa and
    // importa rely on.
    return ImportacaoEmpregados::titulosGrade().mid(0, Colunas);
}

bool marcador(const QString& texto)
{
    return texto == Invalida;
}

Leitura lePlanilha(const QString& arquivo)
{
    return verifica(ImportacaoEmpregados::abrePlanilha(arquivo));
}

Leitura verifica(const zk::spreadsheet::Sheet& planilha)
{
    Leitura l;
    l.grade = planilha.rows;
    if (l.grade.isEmpty())
        l.grade << QStringList();
    // The sheet's first row is always taken as titles: its text is replaced unread, and data
    // placed there would be lost.
    l.grade[0] = titulosGrade();
    for (int i = 1; i < l.grade.size(); ++i) {
        QStringList& linha = l.grade[i];
        // Ten columns whatever the sheet's width: a column the sheet lacks
        // is checked as an empty cell, so a required one is marked.
        while (linha.size() < Colunas)
            linha << QString();
        // Extra cells are dropped, so importa never sees columns beyond the known ones.
        linha = linha.mid(0, Colunas);
        for (int j = 0; j < Colunas; ++j) {
            // passa may rewrite the cell even when it accepts it, which is why it gets the grid's
            // own cell and not a copy.
            if (passa(j, linha[j]))
                continue;
            linha[j] = Invalida;
            // The coordinates stored here count from 0, those in the text from 1: row 2, column 3
            // of the grid is listed as (4,3), column first.
            l.marcadas << ImportacaoEmpregados::Celula { i, j };
            if (!l.status.isEmpty())
                l.status += QLatin1Char('\n');
            // Column and row as the sheet numbers them (A is 1, the titles row 1).
            l.status += S("INVÁLIDA: Célula: (%1,%2)").arg(j + 1).arg(i + 1);
        }
    }
    return l;
}

QList<Cliente> clientesAtivos(Connection& c)
{
    QList<Cliente> r;
    for (const QSqlRecord& rec : Sql::rows(c,
             QStringLiteral("SELECT ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE "
                            "ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
        r.append({ rec.value(0).toInt(), rec.value(1).toString() });
    return r;
}

ImportacaoEmpregados::Resultado importa(
    Connection& c, const QList<QStringList>& grade, const Opcoes& o, const std::function<void(int)>& progresso)
{
    ImportacaoEmpregados::exigeDuasLinhas(grade);
    // Checked before the transaction opens, so this message reaches the user as it is, without the
    // general wrapping below.
    if (o.idCliente <= 0)
        throw zk::Error(S("Selecione o cliente."));

    ImportacaoEmpregados::Resultado res;
    int linhaAtual = 0;
    QString nomeAtual;
    try {
        zk::data::Transaction t(c);
        for (int r = 1; r < grade.size(); ++r) {
            const QStringList& g = grade.at(r);
            auto col = [&](int j) { return g.value(j).trimmed(); };
            const QString nome = col(0).toUpper();
            // The row number as the sheet shows it: grid row 1 is sheet row 2.
            linhaAtual = r + 1;
            nomeAtual = nome;
            // A marked cell never reaches the database as its marker.
            for (int j = 0; j < Colunas; ++j)
                if (marcador(col(j)))
                    throw zk::Error(QString(), QStringLiteral("célula marcada na coluna %1").arg(j + 1));

            // The exact name: the database's collation would ignore case and accents.
            const QVariant achado = Sql::value(c,
                QStringLiteral("SELECT FIRST 1 CODIGO FROM EMPREGADO WHERE "
                               "ID_CLIENTE = :C AND NOME COLLATE WIN1252 = CAST(:N AS "
                               "VARCHAR(82) CHARACTER SET WIN1252) COLLATE WIN1252 "
                               "ORDER BY CODIGO"),
                { { QStringLiteral("C"), o.idCliente }, { QStringLiteral("N"), nome } });
            // No match means a new employee. The comparison is exact against the upper-cased name,
            // so "JOSÉ" does not find a stored "JOSE" or "José". Among namesakes of the client the
            // lowest code is the one updated.
            const bool novo = !achado.isValid() || achado.isNull();
            const int codigo = novo ? int(Sql::nextId(c, QStringLiteral("CODIGO_EMPREGADO"))) : achado.toInt();

            zk::data::Params v;
            v.insert(QStringLiteral("NOME"), nome);
            v.insert(QStringLiteral("ID_CLIENTE"), o.idCliente);
            // City and state are defaults for new rows only; an update leaves the stored ones
            // untouched.
            if (novo) {
                v.insert(QStringLiteral("CIDADE"), o.cidadePadrao);
                v.insert(QStringLiteral("ESTADO"), o.estadoPadrao);
            }
            // Descriptions are matched with Exata here, where the other import passes SemCaixa.
            v.insert(QStringLiteral("CODIGO_FUNCAO"),
                SetorFuncaoPorDescricao::codigo(c, SetorFuncaoPorDescricao::Tabela::Funcao, o.idCliente,
                                                col(1).toUpper(), SetorFuncaoPorDescricao::Comparacao::Exata));
            v.insert(QStringLiteral("CODIGO_SETOR"),
                SetorFuncaoPorDescricao::codigo(c, SetorFuncaoPorDescricao::Tabela::Setor, o.idCliente,
                                                col(2).toUpper(), SetorFuncaoPorDescricao::Comparacao::Exata));
            v.insert(QStringLiteral("DATA_NASCIMENTO"), ImportacaoEmpregados::dataDaCelula(col(3), nome));
            v.insert(QStringLiteral("SEXO"), col(4).left(1).toUpper());
            // Every row writes these columns, so an empty cell sets the stored value to null on an
            // update too.
            v.insert(QStringLiteral("RG"), ImportacaoEmpregados::textoOuNulo(col(5).toUpper()));
            v.insert(QStringLiteral("RG_ORGAO_EXPEDIDOR"), ImportacaoEmpregados::textoOuNulo(col(6).toUpper()));
            v.insert(QStringLiteral("RG_ESTADO"), ImportacaoEmpregados::textoOuNulo(col(7).toUpper()));
            // An empty cell leaves the column out: an existing admission date survives, and a new
            // row is inserted without one.
            if (!col(8).isEmpty())
                v.insert(QStringLiteral("DATA_ADMISSAO"), ImportacaoEmpregados::dataDaCelula(col(8), nome));
            v.insert(QStringLiteral("CPF"), ImportacaoEmpregados::textoOuNulo(Geral::soNumeros(col(9))));

            // The column names are the fixed keys above.
            ImportacaoEmpregados::gravaEmpregado(c, codigo, novo, v);
            ++(novo ? res.incluidos : res.atualizados);
            // Counts against all grid rows, titles included, so the last call stays below 100.
            if (progresso)
                progresso((r - 1) * 100 / int(grade.size()));
        }
        // Nothing is kept unless every row got this far; an exception on the last row undoes the
        // first as well.
        t.commit();
    } catch (const zk::Error& e) {
        // The general message names no row; the sheet row, the employee and the cause go into the
        // second text, in the form "linha 3 (NOME): ...".
        throw zk::Error(
            S("Ocorreram erros.\nRepita o processo, persistindo o erro \nConsulte o administrador do sistema."),
            QStringLiteral("linha %1 (%2): %3").arg(linhaAtual).arg(nomeAtual, e.fullText()));
    }
    return res;
}

} // namespace ImportacaoMedicoes
