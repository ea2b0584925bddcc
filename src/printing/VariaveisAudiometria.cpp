/*
 * Answers the audiometry names through a table of rules built on first use: valorAudiometria finds
 * the name and runs its rule over the context it is given. After the screen saves,
 * preparaAudiogramas has to run before those rules, since it fills the audiometry row that the
 * result, means and opinion are read from. The installation variants decide the signer's title and
 * the template of the audiogram printout.
 */
#include "printing/VariaveisAudiometria.h"

#include "core/Variantes.h"
#include "medical_record/DesenhoAudiograma.h"
#include "medical_record/InstalacaoFicha.h"

#include <QHash>

#include <functional>

namespace ImpressaoFicha {

namespace {

using Regra = std::function<QVariant(const Contexto&)>;

QString dataTexto(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A mean as a number; none stored (no audiometry, or an ear without a mean) is zero.
QVariant media(const Contexto& c, const char* coluna)
{
    bool ok = false;
    // A missing column converts with ok false, and the zero returned is still a double, so the
    // template gets a number and not an empty value.
    const double v = c.audiometria.value(QLatin1String(coluna)).toDouble(&ok);
    return ok ? v : 0.0;
}

const QHash<QString, Regra>& tabela()
{
    static const QHash<QString, Regra> t = [] {
        QHash<QString, Regra> m;
        // Any text other than "A", an empty one included, prints "Normal".
        m.insert(QStringLiteral("ResultadoAudio"), [](const Contexto& c) {
            return texto(c.audiometria, QStringLiteral("RESULTADO")) == QLatin1String("A") ? QStringLiteral("Alterado")
                                                                                           : QStringLiteral("Normal");
        });
        m.insert(QStringLiteral("MediaDireita"), [](const Contexto& c) { return media(c, "MEDIA_TRITONAL_1"); });
        m.insert(QStringLiteral("MediaEsquerda"), [](const Contexto& c) { return media(c, "MEDIA_TRITONAL_2"); });
        m.insert(QStringLiteral("ParecerAudiologico"),
            [](const Contexto& c) { return c.audiometria.value(QStringLiteral("PARECER_AUDIOLOGICO")).toString(); });
        m.insert(QStringLiteral("Data_Exame_Audiometrico"),
            [](const Contexto& c) { return dataTexto(c.dataExameAudiometrico); });
        m.insert(QStringLiteral("Audiometro"),
            [](const Contexto& c) { return texto(c.parametrosGerais, QStringLiteral("AUDIOMETRO_UTILIZADO")); });
        m.insert(QStringLiteral("DataCalibracao"),
            [](const Contexto& c) { return dataTexto(data(c.parametrosGerais, QStringLiteral("DATA_CALIBRACAO"))); });
        m.insert(QStringLiteral("Fono_Medico"), [](const Contexto& c) {
            const int cliente = inteiro(c.ficha, QStringLiteral("ID_CLIENTE"));
            // Variants are asked for the record's own client, so the title can differ between
            // records of one installation. One active variant is enough.
            for (V n : { V::V32, V::V02, V::V30 })
                if (Variantes::instalacao().ativa(n, cliente))
                    return QStringLiteral("Médico(a)");
            return QStringLiteral("Fonoaudiólogo(a)");
        });
        return m;
    }();
    return t;
}

} // namespace

std::optional<QVariant> valorAudiometria(const Contexto& ctx, const QString& nome)
{
    const auto& t = tabela();
    const auto it = t.constFind(nome);
    // nullopt stands only for an unknown name; a known name with empty text still counts as
    // answered.
    if (it == t.cend())
        return std::nullopt;
    return it.value()(ctx);
}

const QStringList& nomesVariaveisAudiometria()
{
    static const QStringList n = [] {
        QStringList l = tabela().keys();
        // QHash gives its keys in no fixed order, so sorting makes the list stable between runs.
        l.sort();
        return l;
    }();
    return n;
}

bool temTelaAudiometria()
{
    return Variantes::instalacao().ativa(V::D) || Variantes::instalacao().ativa(V::K);
}

QString modeloAudiogramas()
{
    // D is tested first: with both variants active, the D template is used.
    if (Variantes::instalacao().ativa(V::D))
        return QStringLiteral("frAvaliacaoAudiologicaGraficoVariante31");
    if (Variantes::instalacao().ativa(V::K))
        return QStringLiteral("frAvaliacaoAudiologicaGraficoVariante06");
    return QStringLiteral("frAvaliacaoAudiologicaGrafico");
}

void preparaAudiogramas(
    zk::data::Connection& c, const Audiometria::Chave& chave, const Audiometria::Exame& e, Contexto& ctx)
{
    using Audiometria::Orelha;
    // The images come from the exam in memory, but the summary is read back through the
    // connection, so the exam must be saved first. If that read throws, the images are already
    // replaced while ctx.audiometria keeps its earlier row.
    ctx.audiogramaOD = Audiograma::png(Audiometria::desenho(e, Orelha::Direita), Orelha::Direita);
    ctx.audiogramaOE = Audiograma::png(Audiometria::desenho(e, Orelha::Esquerda), Orelha::Esquerda);
    ctx.audiometria
        = Audiometria::resumoDaFicha(c, chave.idCliente, chave.idEmpregado, chave.idFicha, chave.dataExame.date());
}

} // namespace ImpressaoFicha
