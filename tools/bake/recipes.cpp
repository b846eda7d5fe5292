/*
 * Finds the recipe files, expands them into plain recipes and bakes each by its kind. Expander
 * recurses with the variables known so far: lists repeat items for "each" and add its variables,
 * strings take their values, and "include" brings in another file. This is finished before a job
 * exists, so the ledger's key, made from the expanded recipe, also changes when an included file
 * changes the result.
 */
#include "bake/recipes.h"

namespace bake {
namespace {

/// A recipe's kind is the key that names what it makes.
const std::map<std::string, void (*)(Job&)> kKinds = {
    {"picture", bakePicture}, {"layout", bakeLayout}, {"skeleton", bakeSkeleton},
    {"font", bakeFont},       {"plist", bakePlist},   {"sound", bakeSound},
};

Json parse(const fs::path& file) {
    try {
        return Json::parse(readFile(file), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// A mark that names no known variable stays in the text as it is.
std::string substituted(std::string text, const Json& variables) {
    for (const auto& [name, value] : variables.items()) {
        const std::string mark = "{" + name + "}";
        const std::string replacement = value.is_string() ? value.get<std::string>() : value.dump();
        // The search goes on behind the inserted text, or a value containing its own mark would be
        // replaced forever.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
            text.replace(at, mark.size(), replacement);
        }
    }
    return text;
}

/// "1..12" counts {n}; in a list, an object gives its own variables and anything else is {item}, and {n} counts from 1.
std::vector<Json> rowsOf(const Json& each) {
    std::vector<Json> rows;
    if (each.is_string()) {
        int first = 0;
        int last = 0;
        if (std::sscanf(each.get<std::string>().c_str(), "%d..%d", &first, &last) != 2) {
            throw std::runtime_error("\"each\" takes a range like \"1..12\" or a list");
        }
        // Both ends count: "1..3" gives 1, 2 and 3. "3..1" gives no rows, so the item drops out of
        // its list.
        for (int n = first; n <= last; ++n) rows.push_back({{"n", n}});
        return rows;
    }
    for (const Json& item : each) {
        Json row = item.is_object() ? item : Json{{"item", item}};
        // emplace leaves an "n" that the item brings itself untouched.
        row.emplace("n", rows.size() + 1);
        rows.push_back(row);
    }
    return rows;
}

/// Works out the variables, includes and repeats of one recipe file.
class Expander {
public:
    explicit Expander(fs::path folder) : folder_(std::move(folder)) {}

    Json expand(const Json& source, const Json& variables) const {
        if (source.is_string()) return expandText(source, variables);
        if (source.is_array()) return expandList(source, variables);
        if (!source.is_object()) return source;

        Json own = Json::object();
        for (const auto& [key, value] : source.items()) own[substituted(key, variables)] = expand(value, variables);
        if (!own.contains("include")) return own;

        // The included file sees the same variables. Its path starts from the recipe file's
        // folder, even for an include inside an included file.
        Json included = expand(parse((folder_ / own["include"]).lexically_normal()), variables);
        own.erase("include");
        // The object's own keys win: nested objects merge, lists are replaced whole, and a null
        // removes a key. An empty patch is skipped because merge_patch would turn an included list
        // into an object.
        if (!own.empty()) included.merge_patch(own);
        return included;
    }

private:
    /// A text that is nothing but one variable takes that variable's type.
    static Json expandText(const std::string& text, const Json& variables) {
        // With n = 3, "{n}" becomes the number 3 but "{n}.png" the text "3.png". "{a}-{b}" passes
        // this test too, but no variable is called "a}-{b", so it falls through to plain
        // substitution.
        if (text.starts_with('{') && text.ends_with('}')) {
            const auto value = variables.find(text.substr(1, text.size() - 2));
            if (value != variables.end()) return *value;
        }
        return substituted(text, variables);
    }

    Json expandList(const Json& list, const Json& variables) const {
        Json expanded = Json::array();
        for (Json item : list) {
            // An item without "each" is expanded once, with no variables added.
            std::vector<Json> rows{Json::object()};
            if (item.is_object() && item.contains("each")) {
                // The range is expanded with the outer variables, so "1..{count}" works.
                rows = rowsOf(expand(item["each"], variables));
                item.erase("each");
            }
            for (const Json& row : rows) {
                Json known = variables;
                // A row's variables hide outer ones of the same name, within this item only, since
                // known is a copy.
                known.update(row);
                expanded.push_back(expand(item, known));
            }
        }
        return expanded;
    }

    fs::path folder_;
};

}  // namespace

std::vector<Job> findJobs(const fs::path& assetFolder) {
    // The set sorts the files, so the order of the jobs does not hang on how the folder is listed.
    std::set<fs::path> recipeFiles;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        if (entry.path().string().ends_with(".bake.json")) recipeFiles.insert(entry.path().lexically_normal());
    }

    std::vector<Job> jobs;
    for (const fs::path& file : recipeFiles) {
        // Outside the try, because parse already puts the file's name in its errors.
        const Json source = parse(file);
        try {
            // A lone recipe is wrapped in a list because only expandList handles "each"; so it can
            // repeat as well.
            const Json list = source.is_array() ? source : Json::array({source});
            for (const Json& recipe : Expander(file.parent_path()).expand(list, Json::object())) {
                jobs.emplace_back(recipe, file, assetFolder);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ": " + error.what());
        }
    }
    return jobs;
}

void run(Job& job) {
    // The map is sorted, so of two kind keys in one recipe the alphabetically first decides.
    const auto kind =
        std::ranges::find_if(kKinds, [&](const auto& entry) { return job.recipe().contains(entry.first); });
    if (kind == kKinds.end()) throw std::runtime_error(job.recipeFile().string() + ": a recipe of no known kind");
    try {
        kind->second(job);
    } catch (const std::exception& error) {
        throw std::runtime_error(job.recipeFile().string() + ": " + job.recipe()[kind->first].dump() + ": " +
                                 error.what());
    }
}

}  // namespace bake
