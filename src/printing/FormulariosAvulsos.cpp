/*
 * Turns the clinic's database rows into the header variables and pictures of the forms printed
 * without a record. The rows are read once into a Clinica, and the variable and picture functions
 * then work from that value alone, without touching the database. Each form has its own set of
 * variable names and its own order of address parts, so a change to one shared helper shows on
 * several printouts. The copy count and the postcode mask are plain text conversions that need no
 * Clinica.
 */
#include "printing/FormulariosAvulsos.h"

#include "core/GeralLookups.h"
#include "core/TabelaParametros.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"

#include <cmath>

namespace FormulariosAvulsos {

namespace Sql = zk::data::Sql;
using ImpressaoFicha::inteiro;
using ImpressaoFicha::texto;

namespace {

// The row's columns, texts trimmed.
Linha linhaDe(const QSqlRecord& r)
{
    // Keys are put in upper case because the readers below look columns up by upper-case names.
    // Values that are not text, such as the picture blobs, pass unchanged: turning them into text
    // and trimming would damage the bytes that imagens() returns.
    Linha l;
    for (int i = 0; i < r.count(); ++i) {
        QVariant v = r.value(i);
        if (v.typeId() == QMetaType::QString)
            v = v.toString().trimmed();
        l.insert(r.fieldName(i).toUpper(), v);
    }
    return l;
}

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

QString endereco(const Clinica& c)
{
    return col(c.clinica, "ENDERECO") + QLatin1Char('-') + col(c.clinica, "BAIRRO");
}

QString telefone(const Clinica& c)
{
    return QStringLiteral("TELEFONE: ") + col(c.clinica, "TELEFONE");
}

QString estado(const Clinica& c)
{
    return col(c.clinica, "ESTADO");
}

} // namespace

Clinica carregaClinica(zk::data::Connection& c, int idEmpresa, int idUsuario)
{
    Clinica k;
    ImpressaoFicha::Clinica lida = ImpressaoFicha::leClinica(c, idEmpresa);
    k.clinica = std::move(lida.linha);
    k.cidade = std::move(lida.cidade);
    k.parametros = linhaDe(ParametrosUsuario::daEmpresa(c, idEmpresa, idUsuario).registro());
    k.parametrosGerais = ParametrosGerais::le(c).colunas();
    return k;
}

int copias(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 1 || v > 100000)
        throw zk::ValidationError(kCopiasInvalidas);
    return static_cast<int>(std::floor(v));
}

const QStringList& topicosAnamnese()
{
    static const QStringList t = {
        QStringLiteral("01 - Queixa Ocupacional"),
        QStringLiteral("02 - Funções Anteriores"),
        QStringLiteral("03 - Doenças Pregressas"),
        QStringLiteral("04 - Antecedentes Familiares"),
        QStringLiteral("05 - Cabeça/Pescoço"),
        QStringLiteral("06 - Aparelho Circulatório/Respiratório"),
        QStringLiteral("07 - Aparelho Digestivo/Genitourinário"),
        QStringLiteral("08 - Aparelho Genitourinário"),
        QStringLiteral("09 - Aparelho Ósteo-Muscular"),
        QStringLiteral("10 - Aparelho Respiratório"),
        QStringLiteral("11 - Membros Inferiores"),
        QStringLiteral("12 - Fraturas/Luxações"),
        QStringLiteral("13 - Sistema Nervoso"),
        QStringLiteral("14 - Conclusão"),
    };
    return t;
}

QString cep(const QString& valor)
{
    QString digitos;
    for (const QChar ch : valor)
        if (ch.isDigit())
            digitos += ch;
    // Up to five digits there is no hyphen, so "12345" stays as it is. "12.345-678" is reduced to
    // 12345678 and gives "12345-678"; digits after the eighth are dropped.
    if (digitos.size() <= 5)
        return digitos;
    return digitos.left(5) + QLatin1Char('-') + digitos.mid(5, 3);
}

QHash<QString, QVariant> variaveisAsoBranco(const Clinica& c)
{
    QHash<QString, QVariant> v;
    v.insert(QStringLiteral("Nome_Empresa"), col(c.clinica, "RAZAO_SOCIAL"));
    v.insert(QStringLiteral("Endereco"), endereco(c));
    v.insert(QStringLiteral("CEP_Cidade_Estado"),
        c.cidade + QLatin1Char('-') + cep(col(c.clinica, "CEP")) + QLatin1Char('-') + estado(c));
    v.insert(QStringLiteral("Telefone"), telefone(c));
    // The variable is inserted even when the message is off, with an empty text, so the set of
    // names does not depend on the parameters.
    const bool mostra = inteiro(c.parametrosGerais, QStringLiteral("ASO_MENSAGEM_MOSTRAR")) == 1;
    v.insert(QStringLiteral("MensagemAso"), mostra ? col(c.parametrosGerais, "ASO_MENSAGEM") : QString());
    return v;
}

// The caller chooses what stands between name and address; the other parts are joined by hyphens.
// Empty columns are not skipped, so a clinic without a district leaves two hyphens in a row.
QString nomeEmpresaEndereco(const Clinica& c, const QString& separadorNome, bool comTelefone)
{
    QString s = col(c.clinica, "RAZAO_SOCIAL") + separadorNome + col(c.clinica, "ENDERECO") + QLatin1Char('-')
        + col(c.clinica, "BAIRRO") + QLatin1Char('-') + c.cidade + QLatin1Char('-') + estado(c);
    if (comTelefone)
        s += QLatin1Char('-') + col(c.clinica, "TELEFONE");
    return s;
}

QHash<QString, QVariant> variaveisFichaBranco(const Clinica& c, ModeloFicha modelo)
{
    QHash<QString, QVariant> v;
    const QString cepTexto = cep(col(c.clinica, "CEP"));
    v.insert(QStringLiteral("Endereco"), endereco(c));
    v.insert(QStringLiteral("Telefone"), telefone(c));
    // The graphic model carries the full address inside Nome_Empresa and therefore gets the bare
    // name apart, as Empresa. The postcode also changes place: "Cidade-12345-678-UF" here,
    // "12345-678-Cidade-UF" in the standard model.
    if (modelo == ModeloFicha::Grafica) {
        v.insert(QStringLiteral("Nome_Empresa"), nomeEmpresaEndereco(c, QStringLiteral("-"), true));
        v.insert(
            QStringLiteral("CEP_Cidade_Estado"), c.cidade + QLatin1Char('-') + cepTexto + QLatin1Char('-') + estado(c));
        v.insert(QStringLiteral("Empresa"), col(c.clinica, "RAZAO_SOCIAL"));
    } else {
        v.insert(QStringLiteral("Nome_Empresa"), col(c.clinica, "RAZAO_SOCIAL"));
        v.insert(
            QStringLiteral("CEP_Cidade_Estado"), cepTexto + QLatin1Char('-') + c.cidade + QLatin1Char('-') + estado(c));
    }
    return v;
}

QHash<QString, QVariant> variaveisEncaminhamento(const Clinica& c, const QString& razaoSocialEmpresa)
{
    QHash<QString, QVariant> v;
    // The name comes from the argument, while address and telephone come from the clinic's row.
    v.insert(QStringLiteral("Nome_Empresa"), razaoSocialEmpresa);
    v.insert(QStringLiteral("Endereco"),
        endereco(c) + QStringLiteral("CEP:") + cep(col(c.clinica, "CEP")) + QLatin1Char('-') + c.cidade
            + QLatin1Char('-') + estado(c));
    v.insert(QStringLiteral("Telefone"), QStringLiteral("Fone(s): ") + col(c.clinica, "TELEFONE"));
    return v;
}

Imagens imagens(const Clinica& c, Formulario f)
{
    // A switch counts as on when its column holds exactly 1; any other value leaves the picture
    // empty.
    const auto liga = [&](const char* coluna) { return inteiro(c.parametros, QString::fromLatin1(coluna)) == 1; };
    const QByteArray logo = c.parametros.value(QStringLiteral("LOGOTIPO_EMPRESA")).toByteArray();
    const QByteArray marca = c.parametros.value(QStringLiteral("MARCA_DAGUA")).toByteArray();
    Imagens i;
    // Each form obeys its own switches. The standard sheet and the speech-therapy certificate have
    // no watermark switch here, so their marcaDagua stays empty whatever the parameters say.
    switch (f) {
    case Formulario::AsoBranco:
        if (liga("MOSTRAR_LOGOTIPO_NO_ASO"))
            i.logotipo = logo;
        if (liga("MOSTRAR_MARCA_DAGUA_ASO"))
            i.marcaDagua = marca;
        break;
    case Formulario::FichaGrafica:
        if (liga("MOSTRAR_LOGOTIPO_FICHA_MEDICA"))
            i.logotipo = logo;
        if (liga("MOSTRAR_MARCA_DAGUA_FICHA_ME"))
            i.marcaDagua = marca;
        break;
    case Formulario::FichaPadrao:
        if (liga("MOSTRAR_LOGOTIPO_FICHA_MEDICA"))
            i.logotipo = logo;
        break;
    case Formulario::AtestadoFono:
        if (liga("MOSTRAR_LOGOTIPO_CLIENTE_PCMSO"))
            i.logotipo = logo;
        break;
    }
    return i;
}

} // namespace FormulariosAvulsos
