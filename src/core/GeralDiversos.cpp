/*
 * Turns plain values into the texts, codes and files that printouts and web-service answers need,
 * with no state kept between calls. The JSON lookup runs in two stages: QJsonDocument first proves
 * the text well formed, then LeitorJson walks the raw characters with one cursor that its methods
 * share and move forward. The walker has no error handling of its own, so it must only be given
 * text that passed the first stage. The remaining routines are independent of one another.
 */
#include "core/GeralDiversos.h"

#include "core/GeralTextos.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringView>

namespace Geral {

namespace {

// A walk over JSON text already checked by QJsonDocument, so it can assume
// well-formed input. QJsonObject keeps members sorted by name; the first
// match must follow the document's own order, hence the walk.
class LeitorJson {
public:
    explicit LeitorJson(QStringView t)
        : m_t(t)
    {
    }

    // Searches the object starting at m_pos ('{').
    bool procura(const QString& campo, QString& resultado)
    {
        // On entry the cursor is on '{'. On a false return it stands just past the matching '}',
        // which lets the caller's loop carry on with the next member.
        ++m_pos; // '{'
        espacos();
        if (atual() == u'}') {
            ++m_pos;
            return false;
        }
        for (;;) {
            espacos();
            const QString nome = textoDe(pulaValor());
            espacos();
            ++m_pos; // ':'
            espacos();
            if (atual() == u'{') {
                // A nested object is searched before its later siblings, so
                // {"a":{"nome":"x"},"nome":"y"} gives "x" for "nome". The name of a member that
                // holds an object is not compared.
                if (procura(campo, resultado))
                    return true;
            } else {
                const QStringView valor = pulaValor();
                if (nome.trimmed().compare(campo, Qt::CaseInsensitive) == 0) {
                    // A match ends the whole search even when its value is null or an array; the
                    // result is then empty.
                    resultado = textoDe(valor);
                    return true;
                }
            }
            espacos();
            if (atual() == u',') {
                ++m_pos;
                continue;
            }
            ++m_pos; // '}'
            return false;
        }
    }

private:
    QChar atual() const { return m_pos < m_t.size() ? m_t.at(m_pos) : QChar(); }

    void espacos()
    {
        while (m_pos < m_t.size()
            && (m_t.at(m_pos) == u' ' || m_t.at(m_pos) == u'\t' || m_t.at(m_pos) == u'\n' || m_t.at(m_pos) == u'\r'))
            ++m_pos;
    }

    // Skips one value and returns its text.
    QStringView pulaValor()
    {
        const qsizetype inicio = m_pos;
        const QChar c = atual();
        if (c == u'"') {
            ++m_pos;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            while (m_pos < m_t.size() && m_t.at(m_pos) != u'"')
                m_pos += m_t.at(m_pos) == u'\\' ? 2 : 1;
            ++m_pos;
        } else if (c == u'{' || c == u'[') {
            int nivel = 0;
            do {
                const QChar x = atual();
                if (x == u'"') {
                    // Strings inside are skipped whole, so that brackets in their text do not
                    // change the nesting level.
                    pulaValor();
                    continue;
                }
                if (x == u'{' || x == u'[')
                    ++nivel;
                else if (x == u'}' || x == u']')
                    --nivel;
                ++m_pos;
            } while (nivel > 0 && m_pos < m_t.size());
        } else {
            while (m_pos < m_t.size() && m_t.at(m_pos) != u',' && m_t.at(m_pos) != u'}' && m_t.at(m_pos) != u']'
                && !m_t.at(m_pos).isSpace())
                ++m_pos;
        }
        return m_t.mid(inicio, m_pos - inicio);
    }

    // Strings unescaped, numbers as written, true/false; null, objects and
    // arrays give an empty text.
    static QString textoDe(QStringView valor)
    {
        if (valor.startsWith(u'"')) {
            // Qt's parser wants an object or array at the top, so the string is wrapped in
            // brackets and Qt does the unescaping. Member names take the same path.
            const QJsonDocument d = QJsonDocument::fromJson((u'[' + valor.toString() + u']').toUtf8());
            return d.array().at(0).toString();
        }
        if (valor == u"null" || valor.startsWith(u'{') || valor.startsWith(u'['))
            return {};
        // Numbers keep their spelling: 1.50 stays "1.50" because it does not pass through a
        // double.
        return valor.toString();
    }

    // Only a view: the text it points to must outlive the reader.
    QStringView m_t;
    qsizetype m_pos = 0;
};

} // namespace

// 70 kg and 175 cm give 70 / (1.75 * 1.75) = 22.86, printed as "23(normal)". The class is chosen
// from the unrounded index.
QString CalculaIMC_Ficha(double pesoKg, double alturaCm)
{
    double imc = 0;
    // A weight or height of zero or less leaves the index at 0 and avoids a division by zero.
    if (pesoKg > 0 && alturaCm > 0) {
        const double m = alturaCm / 100.0;
        imc = pesoKg / (m * m);
    }
    const double arredondado = BRound(imc, 0);
    const QString numero = arredondado == 0 ? QString() : QString::number(static_cast<qint64>(arredondado));
    QString classe;
    if (imc < 18.5)
        classe = QStringLiteral("subpeso");
    else if (imc <= 24.9)
        classe = QStringLiteral("normal");
    else if (imc >= 25 && imc <= 29.9)
        classe = QStringLiteral("sobrepeso");
    else if (imc >= 30 && imc <= 34.9)
        classe = QStringLiteral("obeso Tipo1");
    else if (imc >= 35 && imc <= 39.9)
        classe = QStringLiteral("obeso Tipo2");
    else if (imc >= 40 && imc <= 49.9)
        classe = QStringLiteral("obeso Mórbido");
    else if (imc >= 50 && imc <= 59.9)
        classe = QStringLiteral("super obeso mórbido");
    else if (imc >= 60)
        classe = QStringLiteral("super super obeso mórbido");
    return numero + u'(' + classe + u')';
}

QString getCamposJsonString(const QString& json, const QString& campo)
{
    QJsonParseError erro {};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    // The walk starts on '{', so blanks around the text must go first.
    const QString t = json.trimmed();
    LeitorJson leitor(t);
    QString resultado;
    leitor.procura(campo, resultado);
    return resultado;
}

QString RetornaCodigoTipoExameClinico(const QString& descricao)
{
    static const struct {
        const char16_t* descricao;
        const char16_t* codigo;
    } tabela[] = {
        { u"ADMISSIONAL", u"0" },
        { u"PERIÓDICO", u"1" },
        { u"MUDANÇA DE RISCOS OCUPACIONAIS", u"2" },
        { u"RETORNO AO TRABALHO", u"3" },
        { u"DEMISSIONAL", u"4" },
        { u"AVALIAÇÃO CLÍNICA", u"5" },
        { u"ESPORÁDICOS (SEM ASO)", u"6" },
        { u"ATESTADO APTIDÃO FÍSICA", u"7" },
        { u"HOMOLOGAÇÃO", u"8" },
        { u"PNE", u"9" },
        { u"ASSESSORIA", u"A" },
        { u"EXAME REPETIDO", u"R" },
        { u"ANÁLISE PRELIMINAR DE RISCOS", u"P" },
    };
    // The comparison is exact, accents and case included: "periódico" finds nothing.
    for (const auto& linha : tabela) {
        if (descricao == QStringView(linha.descricao))
            return QString::fromUtf16(linha.codigo);
    }
    return {};
}

bool DecodeFile(const QString& base64, const QString& arquivo)
{
    // Strict decoding: a character outside the Base64 alphabet, a line break included, rejects the
    // text before the file is touched.
    const auto decodificado
        = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado)
        return false;
    // QSaveFile writes to a temporary file and replaces the target in commit(), so an earlier
    // return leaves an existing target as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(decodificado.decoded) != decodificado.decoded.size())
        return false;
    return f.commit();
}

Moeda calcprcento(Moeda valor, double percentagem)
{
    return valor.percentual(percentagem);
}

} // namespace Geral
