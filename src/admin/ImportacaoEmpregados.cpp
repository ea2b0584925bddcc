/*
 * Turns an employee spreadsheet into a checked grid and writes that grid to EMPREGADO. lePlanilha
 * goes through abrePlanilha to verifica, which runs checa on the cells; the caller then hands the
 * resulting grade to importa. Columns are known by position only, so the title lists, checa and
 * importa must keep the same order of twelve. importa takes the grid as it stands, so one with
 * falhou set must not be passed on. Several helpers also serve ImportacaoMedicoes.
 */
#include "admin/ImportacaoEmpregados.h"

#include "core/GeralDatas.h"
#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/NumeroPasta.h"
#include "core/SetorFuncaoPorDescricao.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDate>
#include <QFileInfo>

namespace ImportacaoEmpregados {

namespace Sql = zk::data::Sql;
namespace SFD = SetorFuncaoPorDescricao;
using zk::data::Connection;

namespace {

QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// A marker replaces the text of the failed cell in the grid and also appears as the error code in
// the list. marcador compares it exactly, case included.
const QString Inv = QStringLiteral("inv");
const QString InvTam = QStringLiteral("inv-tam");

// The titles of the error list (column F differs from the grid's).
const QStringList& titulosErro()
{
    // verifica indexes this list with the grid column, so it needs an entry for each of the twelve
    // columns.
    static const QStringList t = {S("Empregado"), S("Função"), S("Setor"), S("Dt.Nascimento"), S("Sexo"), S("RG."),
                                  S("RG-Orgão Exp."), S("RG-Estado"), S("Dt.Admissao"), S("CPF"), S("NIT"),
                                  S("Matrícula")};
    return t;
}

QString cpfDigitos(const QString& texto)
{
    // Used by both checa and importa, so the CPF that is checked has the same form as the one
    // searched for and stored. importa applies it again to a cell that already went through it.
    return Geral::PADRCHAR(Geral::soNumeros(texto), QStringLiteral("0"), 11);
}

// Checks one cell: returns the marker or empty; `celula` may be replaced.
QString checa(int coluna, QString& celula)
{
    // The text as read is kept because celula may be replaced below, while the length tests must
    // measure the original.
    const QString lido = celula;
    QString marca;
    // Runs after the content test in the cases that have both, so a cell failing both ends up as
    // inv-tam, not inv.
    auto tamanho = [&](int max) {
        if (lido.size() > max)
            marca = InvTam;
    };
    switch (coluna) {
    case 0:
        if (lido.isEmpty())
            marca = Inv;
        tamanho(80);
        break;
    case 1:
        if (lido.isEmpty())
            marca = Inv;
        tamanho(50);
        break;
    case 2:
        if (lido.isEmpty())
            marca = Inv;
        tamanho(100);
        break;
    case 3:
        if (!Geral::DataValida(lido))
            marca = Inv;
        break;
    case 4: {
        // The first letter is what gets compared, but the length is still that of the cell:
        // "Masculino" becomes "M", then its 9 characters exceed 1 and it is marked inv-tam. "m"
        // passes and is stored in the grid as "M".
        celula = lido.left(1).toUpper();
        if (celula != u"M" && celula != u"F")
            marca = Inv;
        tamanho(1);
        break;
    }
    case 5:
        tamanho(15);
        break;
    case 6:
        tamanho(10);
        break;
    case 7:
        // Only the first two characters are looked up, so "SPX" can pass here and is then caught
        // by the length test.
        if (!Geral::ChecaEstado(lido.left(2)))
            marca = Inv;
        tamanho(2);
        break;
    case 8:
        // An empty admission date is accepted; importa then leaves the column out.
        if (!lido.isEmpty() && !Geral::DataValida(lido))
            marca = Inv;
        break;
    case 9:
        // The normalised CPF goes back into the grid even when nothing is wrong with the cell.
        celula = cpfDigitos(lido);
        if (!celula.isEmpty() && !Geral::CPF(celula))
            marca = Inv;
        break;
    case 10: {
        // The digits stay in a local: the grid keeps the NIT as typed and importa strips it again.
        // The limit of 11 applies to digits, so punctuation does not count.
        const QString d = Geral::soNumeros(lido);
        if (!lido.isEmpty() && !Geral::vpis(d))
            marca = Inv;
        if (d.size() > 11)
            marca = InvTam;
        break;
    }
    case 11:
        tamanho(30);
        break;
    default:
        break;
    }
    // The marker wins over any normalised text put into celula above.
    if (!marca.isEmpty())
        celula = marca;
    return marca;
}

} // namespace

QVariant dataDaCelula(const QString& texto, const QString& nome)
{
    const QString t = texto.trimmed();
    // Cutting to ten characters drops a time that follows the date, as in "05/03/2020 00:00".
    QDate d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) {
        // Qt reads a two-digit year as 19yy, and years before 1930 are moved on a century: 29
        // gives 1929 and so 2029, while 30 stays 1930.
        d = QDate::fromString(t.left(8), QStringLiteral("dd/MM/yy"));
        if (d.isValid() && d.year() < 1930)
            d = d.addYears(100);
    }
    if (!d.isValid())
        throw zk::Error(QString(), QStringLiteral("data inválida \"%1\" em %2").arg(t, nome));
    return QDateTime(d, QTime(0, 0));
}

QVariant textoOuNulo(const QString& s)
{
    // The null keeps its string type for binding, where an empty QString would be an empty text
    // rather than NULL.
    return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s);
}

void exigeDuasLinhas(const QList<QStringList>& grade)
{
    // The titles count as a row: two rows are refused, three (titles and two employees) pass.
    if (grade.size() <= 2)
        throw zk::Error(S("Planina excel não processada ou quantidade de linhas insuficientes.\n"
                          "Necessário no mínimo 2 linhas para importação de dados."));
}

// Builds the statement from the map's keys, each serving as both column name and placeholder. Keys
// NOME and SEXO give "INSERT INTO EMPREGADO (CODIGO, NOME, SEXO) VALUES (:CODIGO, :NOME, :SEXO)",
// or "SET NOME = :NOME, SEXO = :SEXO" for an update. The map must not be empty or contain CODIGO.
// No transaction is opened here; the caller's covers the write.
void gravaEmpregado(Connection& c, int codigo, bool novo, const QVariantMap& colunas)
{
    // Taken before CODIGO joins the parameters, so the code is not listed twice in the INSERT nor
    // assigned in the UPDATE.
    const QStringList cols = colunas.keys();
    zk::data::Params v = colunas;
    v.insert(QStringLiteral("CODIGO"), codigo);
    if (novo) {
        QStringList marcas;
        for (const QString& k : cols)
            marcas << QLatin1Char(':') + k;
        Sql::exec(c,
            QStringLiteral("INSERT INTO EMPREGADO (CODIGO, %1) VALUES (:CODIGO, %2)")
                .arg(cols.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            v);
    } else {
        QStringList sets;
        for (const QString& k : cols)
            sets << k + QStringLiteral(" = :") + k;
        Sql::exec(c,
            QStringLiteral("UPDATE EMPREGADO SET %1 WHERE CODIGO = :CODIGO").arg(sets.join(QStringLiteral(", "))), v);
    }
}

const QStringList& titulosGrade()
{
    static const QStringList t = {S("Empregado"), S("Função"), S("Setor"), S("Dt.Nascimento"), S("Sexo"), S("RG"),
                                  S("RG-Orgão Exp."), S("RG-Estado"), S("Dt.Admissao"), S("CPF"), S("NIT"),
                                  S("Matrícula")};
    return t;
}

bool marcador(const QString& texto)
{
    return texto == Inv || texto == InvTam;
}

zk::spreadsheet::Sheet abrePlanilha(const QString& arquivo)
{
    if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile())
        throw zk::Error(S("Arquivo da planilha excel não selecionado"));
    const QString sufixo = QFileInfo(arquivo).suffix();
    // The extension, dot included and with its case, must occur in the list.
    if (sufixo.isEmpty() || !QStringLiteral(".xls .xlsx .csv").contains(QLatin1Char('.') + sufixo))
        throw zk::Error(S("O arquivo não é uma planilha excel"));
    // xls is in the accepted list above only to get this more helpful message.
    if (sufixo == u"xls")
        throw zk::Error(S("O formato .xls (Excel 97-2003) não é lido. Salve a planilha como .xlsx e tente novamente."));
    return zk::spreadsheet::readFile(arquivo);
}

Leitura lePlanilha(const QString& arquivo)
{
    return verifica(abrePlanilha(arquivo));
}

Leitura verifica(const zk::spreadsheet::Sheet& planilha)
{
    Leitura l;
    l.grade = planilha.rows;
    // Row 0 must exist, because the titles are assigned to it below.
    if (l.grade.isEmpty())
        l.grade << QStringList();
    l.cabecalhoPadrao = planilha.cell(0, 0).trimmed() == u"Nome do Empregado";
    const QStringList& titulos = titulosErro();
    for (int i = 1; i < l.grade.size(); ++i) {
        QStringList& linha = l.grade[i];
        // Copied before the checks, since a failing column 0 is overwritten by its marker and the
        // error list should still name the employee as read.
        const QString nomeLido = linha.value(0);
        for (int j = 0; j < linha.size() && j < 12; ++j) {
            const QString marca = checa(j, linha[j]);
            if (marca.isEmpty())
                continue;
            l.falhou = true;
            l.marcadas << Celula{i, j};
            if (!l.status.contains(QStringLiteral("<<<< COLUNAS COM ERROS >>>>")))
                l.status = QStringLiteral("<<<< COLUNAS COM ERROS >>>>\n");
            l.status += QStringLiteral("\nLinha: \"%1\",\nColuna: \"%2\"\nCód.Erro: \"%3\"\n%4\n...........................")
                            .arg(nomeLido, titulos.at(j), marca,
                                 marca == Inv ? S("Erro: Campo inválido.") : S("Erro: Tamanho do campo excedente."));
        }
    }
    if (!l.falhou) {
        // The fixed titles replace the sheet's own first row only when no cell failed. Padding
        // then gives every row, titles included, at least twelve cells.
        l.grade[0] = titulosGrade();
        for (QStringList& linha : l.grade)
            while (linha.size() < 12)
                linha << QString();
    }
    return l;
}

bool clienteTemEmpregados(Connection& c, int idCliente)
{
    // The query selects a constant, so a valid value just means that a row was found.
    return Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :C"),
                      {{QStringLiteral("C"), idCliente}})
        .isValid();
}

Resultado importa(Connection& c, const QList<QStringList>& grade, const Opcoes& o,
                  const std::function<void(int)>& progresso)
{
    exigeDuasLinhas(grade);
    if ((o.campos & Todos) == 0)
        throw zk::Error(S("Selecione pelo menos um campo a importar"));

    Resultado res;
    QString nomeAtual;
    try {
        zk::data::Transaction t(c);
        for (int r = 1; r < grade.size(); ++r) {
            const QStringList& g = grade.at(r);
            // value(j) yields an empty text for a cell beyond the end of the row, so short rows
            // need no bounds check.
            auto col = [&](int j) { return g.value(j).trimmed(); };
            const QString nome = col(0).toUpper();
            // Kept outside the try block so that the handler can name the row that failed.
            nomeAtual = nome;
            const QString funcao = col(1).toUpper();
            const QString setor = col(2).toUpper();
            const QString cpf = cpfDigitos(col(9));

            // A valid CPF is the only key used when there is one: if nobody at the client has it,
            // the row is new even when the name exists. Without a valid CPF the name decides,
            // ignoring case. The lowest code wins among several matches.
            std::vector<QSqlRecord> achado;
            if (Geral::CPF(cpf))
                achado = Sql::rows(c, QStringLiteral("SELECT FIRST 1 CODIGO, NR_PASTA FROM EMPREGADO WHERE ID_CLIENTE = :C "
                                                     "AND CPF = :CPF ORDER BY CODIGO"),
                                   {{QStringLiteral("C"), o.idCliente}, {QStringLiteral("CPF"), cpf}});
            else
                achado = Sql::rows(c, QStringLiteral("SELECT FIRST 1 CODIGO, NR_PASTA FROM EMPREGADO WHERE ID_CLIENTE = :C "
                                                     "AND UPPER(NOME) = UPPER(CAST(:N AS VARCHAR(82))) ORDER BY CODIGO"),
                                   {{QStringLiteral("C"), o.idCliente}, {QStringLiteral("N"), nome}});
            const bool novo = achado.empty();
            const int codigo = novo ? int(Sql::nextId(c, QStringLiteral("CODIGO_EMPREGADO")))
                                    : achado.front().value(0).toInt();
            const int pastaAtual = novo ? 0 : achado.front().value(1).toInt();
            // A new employee gets every field; an existing one only those chosen. With campos =
            // Sexo | CPF (8 + 64 = 72), the Setor bit 2 gives 72 & 2 = 0, so the sector is neither
            // looked up nor written.
            auto escreve = [&](Campo campo) { return novo || (o.campos & campo); };

            zk::data::Params v;
            // Present in every row, which also keeps the UPDATE's SET list from being empty, for
            // instance when only the admission date is chosen and its cell is blank.
            v.insert(QStringLiteral("ID_CLIENTE"), o.idCliente);
            if (novo) {
                v.insert(QStringLiteral("NOME"), nome);
                v.insert(QStringLiteral("CIDADE"), o.cidadePadrao);
                v.insert(QStringLiteral("ESTADO"), o.estadoPadrao);
            }
            if (escreve(Funcao))
                v.insert(QStringLiteral("CODIGO_FUNCAO"),
                         SFD::codigo(c, SFD::Tabela::Funcao, o.idCliente, funcao, SFD::Comparacao::SemCaixa));
            if (escreve(Setor))
                v.insert(QStringLiteral("CODIGO_SETOR"),
                         SFD::codigo(c, SFD::Tabela::Setor, o.idCliente, setor, SFD::Comparacao::SemCaixa));
            // A null folder number reads as 0, so an existing employee without one receives it
            // here whatever fields were chosen.
            if (pastaAtual <= 0)
                v.insert(QStringLiteral("NR_PASTA"), Geral::GeraNumeroPasta(c));
            if (escreve(DataNascimento))
                v.insert(QStringLiteral("DATA_NASCIMENTO"), dataDaCelula(col(3), nome));
            if (escreve(Sexo))
                v.insert(QStringLiteral("SEXO"), col(4).left(1).toUpper());
            if (escreve(RG)) {
                // An empty cell clears the stored value of these columns, unlike the admission
                // date and the registration number below, where it leaves the stored value alone.
                v.insert(QStringLiteral("RG"), textoOuNulo(col(5).toUpper()));
                v.insert(QStringLiteral("RG_ORGAO_EXPEDIDOR"), textoOuNulo(col(6).toUpper()));
                v.insert(QStringLiteral("RG_ESTADO"), textoOuNulo(col(7).toUpper()));
            }
            if (escreve(DataAdmissao) && !col(8).isEmpty())
                v.insert(QStringLiteral("DATA_ADMISSAO"), dataDaCelula(col(8), nome));
            if (escreve(CPF))
                v.insert(QStringLiteral("CPF"), textoOuNulo(cpf));
            if (escreve(NIT))
                v.insert(QStringLiteral("NIT"), textoOuNulo(Geral::soNumeros(col(10))));
            if (escreve(Matricula) && !col(11).isEmpty())
                v.insert(QStringLiteral("MATRICULA_NO_EMPREGADOR"), col(11));

            // The column names are the fixed keys above.
            gravaEmpregado(c, codigo, novo, v);
            ++(novo ? res.incluidos : res.atualizados);
            // Reported after each row while the transaction is still open. Five grid rows give 0,
            // 20, 40 and 60, so 100 is never reported.
            if (progresso)
                progresso((r - 1) * 100 / int(grade.size()));
        }
        t.commit();
    } catch (const zk::Error& e) {
        // The transaction object is already destroyed when the handler runs, so the rows are
        // undone before this error leaves. The cause goes along as the second text.
        throw zk::Error(QStringLiteral("Ocorreram erros. Registro de '%1'\nRepita o processo, persistindo o erro \n"
                                       "Consulte o administrador do sistema.")
                            .arg(nomeAtual),
                        e.fullText());
    }
    return res;
}

} // namespace ImportacaoEmpregados
